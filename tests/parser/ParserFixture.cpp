/*
 * Supplies the support behind the parser tests. Recorded conditions and effects keep their tokens
 * and count live instances in static counters, and the test sets build them only for CondA to
 * CondC and EffA to EffC. While it lives, the fixture installs those sets in the parser's global
 * appended-set pointers, and it clears the log on creation. parseText writes text to a fresh
 * temporary file and loads it, describe prints the loaded script in the fixed format the expected
 * strings use, and linesAt filters the log by severity.
 */
#include "ParserFixture.h"

#include "scenario/runtime/BuiltInEffects.h"
#include "scenario/runtime/ConditionalBlock.h"

#include <fstream>
#include <sstream>

namespace parser_testing
{

// Shared across all instances: each constructor adds one and each destructor removes one, so zero
// after a test means nothing was leaked.
int RecordedCondition::live = 0;
int RecordedEffect::live = 0;

RecordedCondition::RecordedCondition(std::vector<std::string> given) : tokens(std::move(given))
{
    ++live;
}

RecordedCondition::~RecordedCondition()
{
    --live;
}

RecordedEffect::RecordedEffect(std::vector<std::string> given) : tokens(std::move(given))
{
    ++live;
}

RecordedEffect::~RecordedEffect()
{
    --live;
}

namespace
{

bool isOneOf(const std::string& name, const std::vector<std::string>& names)
{
    for (const std::string& known : names)
    {
        if (name == known)
        {
            return true;
        }
    }
    return false;
}

std::string joined(const std::vector<std::string>& tokens)
{
    std::string text;
    for (const std::string& token : tokens)
    {
        text += "[" + token + "]";
    }
    return text;
}

void describeCondition(std::ostringstream& out, const char* indent, const script::Condition* record)
{
    // A condition whose expected flag is false is shown as negated.
    out << indent << "condition " << record->name << (record->expected ? "" : " negated");
    // Only recorded conditions carry tokens; built-in ones show just their name.
    if (const auto* recorded = dynamic_cast<const RecordedCondition*>(record))
    {
        out << " " << joined(recorded->tokens);
    }
    out << "\n";
}

void describeEffect(std::ostringstream& out, const char* indent, const script::Effect* record)
{
    out << indent << "effect " << record->name;
    // dynamic_cast picks the detail to show: tokens for recorded effects, trigger and block
    // indices for a conditional-block reference, and the message for a hint; any other effect
    // shows only its name.
    if (const auto* recorded = dynamic_cast<const RecordedEffect*>(record))
    {
        out << " " << joined(recorded->tokens);
    }
    else if (const auto* block = dynamic_cast<const script::UseConditionalBlockEffect*>(record))
    {
        out << " trigger " << block->triggerIndex << " block " << block->blockIndex;
    }
    else if (const auto* hint = dynamic_cast<const script::SendHintEffect*>(record))
    {
        out << " [" << hint->message << "]";
    }
    out << "\n";
}

} // namespace

script::Condition* TestConditionSet::CreateCondition(const std::vector<std::string>& tokens)
{
    // tokens[0] must exist. Other names give nullptr, which the tests expect to end in a not-found
    // report unless the name is built in.
    if (!isOneOf(tokens[0], {"CondA", "CondB", "CondC"}))
    {
        return nullptr;
    }
    // The caller owns the new record; the live counter shows whether it is freed.
    auto* record = new RecordedCondition(tokens);
    record->name = tokens[0];
    return record;
}

script::Effect* TestEffectSet::CreateEffect(const std::vector<std::string>& tokens)
{
    if (!isOneOf(tokens[0], {"EffA", "EffB", "EffC"}))
    {
        return nullptr;
    }
    auto* record = new RecordedEffect(tokens);
    record->name = tokens[0];
    return record;
}

ParserFixture::ParserFixture()
{
    // Installed before any parse so the parser sees the test names; the destructor sets them back
    // to null so no pointer outlives the sets it names.
    script::gAppendedConditionSet = &conditionSet;
    script::gAppendedEffectSet = &effectSet;
    log().clear();
}

ParserFixture::~ParserFixture()
{
    script::gAppendedConditionSet = nullptr;
    script::gAppendedEffectSet = nullptr;
}

std::string ParserFixture::writeFile(const std::string& content)
{
    // The counter gives each write a new file name in the temporary folder.
    const std::filesystem::path path = temporaryFolder() / ("script" + std::to_string(++fileCount) + ".txt");
    // Binary mode writes line ends unchanged, so carriage returns reach the parser as the tests
    // wrote them.
    std::ofstream file(path, std::ios::binary);
    file << content;
    return path.string();
}

std::unique_ptr<script::Script> ParserFixture::parseText(const std::string& content, const std::string& base)
{
    // The caller owns the loaded script; destroying it frees its conditions and effects.
    return std::unique_ptr<script::Script>(parser.LoadScript(writeFile(content), base));
}

std::string ParserFixture::describe(const script::Script& script)
{
    std::ostringstream out;
    // Each trigger prints its header, then its conditions and effects, then each block's if, then
    // and else entries; flags print as 0 or 1.
    for (const script::Trigger& trigger : script.triggers)
    {
        out << "trigger [" << trigger.name << "] global [" << trigger.globalName << "] active "
            << trigger.initiallyActive << " looped " << trigger.initiallyLooped << " mode "
            << trigger.multiplayerMode << " required " << trigger.requiredConditionCount << "\n";
        for (const script::Condition* record : trigger.conditions)
        {
            describeCondition(out, "  ", record);
        }
        for (const script::Effect* record : trigger.effects)
        {
            describeEffect(out, "  ", record);
        }
        for (const script::ConditionalBlock* block : trigger.conditionalBlocks)
        {
            out << "  block\n";
            for (const script::Condition* record : block->conditions)
            {
                describeCondition(out, "    if ", record);
            }
            for (const script::Effect* record : block->thenEffects)
            {
                describeEffect(out, "    then ", record);
            }
            for (const script::Effect* record : block->elseEffects)
            {
                describeEffect(out, "    else ", record);
            }
        }
    }
    return out.str();
}

std::vector<std::string> ParserFixture::linesAt(std::uint8_t severity)
{
    std::vector<std::string> texts;
    for (const qsf::LogSystem::Line& line : log().getLines())
    {
        // Keeps only the texts of lines whose severity equals the one asked for, in logging order.
        if (line.severity == severity)
        {
            texts.push_back(line.text);
        }
    }
    return texts;
}

} // namespace parser_testing
