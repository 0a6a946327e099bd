/*
 * Turns the tokenized commands of one script file into triggers, records and conditional blocks.
 * HandleCommand is called once per command, in file order, and every record it creates goes to the
 * last trigger opened. Three flags route each record: conditionMode picks conditions or effects,
 * blockMode sends them into the trigger's last conditional block, and elseMode picks that block's
 * else branch. CompleteRequiredCounts is meant to run once after the last command.
 */
#include "scenario/runtime/ScriptBuilder.h"

#include "plugin/Log.h"
#include "scenario/runtime/Condition.h"
#include "scenario/runtime/ConditionalBlock.h"
#include "scenario/runtime/Effect.h"
#include "scenario/runtime/ParameterReader.h"
#include "scenario/runtime/ScenarioConditions.h"
#include "scenario/runtime/ScenarioEffects.h"
#include "scenario/runtime/Script.h"

#include <algorithm>
#include <memory>
#include <string_view>
#include <utility>

namespace script
{

namespace
{

// Any text other than the two names, a misspelling included, gives the host-side mode.
std::uint32_t multiplayerModeFromText(const std::string& text)
{
    if (text == "MP_GUI_Sync")
    {
        return MP_GUI_Sync;
    }
    if (text == "MP_Run_Independend")
    {
        return MP_Run_Independend;
    }
    return MP_Trigger_Runs_On_Hostside;
}

// Appends through a unique_ptr so the record is not lost if the list cannot grow.
template <typename Records, typename Record>
void appendOwned(Records& records, std::unique_ptr<Record> record)
{
    // If push_back throws, the unique_ptr still owns the record and deletes it; only after the
    // push succeeds does the list take it over.
    records.push_back(record.get());
    record.release();
}

} // namespace

ScriptBuilder::ScriptBuilder(Script& script, std::string base)
    : parsed(script), globalNameBase(std::move(base))
{
}

void ScriptBuilder::HandleCommand(std::vector<std::string> tokens, const std::string& line)
{
    // A leading "!" marks a condition expected to be false: "!IsX" makes a condition named "IsX"
    // with expected false. AddEffect takes no flag, so the mark does not reach an effect.
    bool expected = true;
    if (!tokens[0].empty() && tokens[0][0] == '!')
    {
        expected = false;
        tokens[0].erase(0, 1);
    }
    // A view compares its length before any character.
    const std::string_view name = tokens[0];

    // This is handled before the check for a current trigger, because it is the command that
    // creates one.
    if (name == "InitNewTrigger")
    {
        OpenTrigger(tokens);
        return;
    }
    const bool hasTrigger = CurrentTrigger() != nullptr;
    if (!hasTrigger)
    {
        // The command is logged but not yet dropped, so the mode switches below still apply.
        LogNoTrigger(line);
    }
    // The parse modes are the file's, not a trigger's: these switch them even before the
    // first trigger.
    if (name == "InitEffects" || name == "InitNegativEffects")
    {
        conditionMode = false;
        return;
    }
    // Outside a block this has no effect on routing, since AddEffect reads elseMode only in
    // blockMode; the next If clears it.
    if (name == "Else")
    {
        elseMode = true;
        return;
    }
    // The rest goes into the current trigger; without one, the line is dropped whole,
    // before a factory could report its name under the wrong kind of command.
    if (!hasTrigger)
    {
        return;
    }
    if (name == "InitConditions")
    {
        SetRequiredCount(tokens);
        conditionMode = true;
    }
    else if (name == "If")
    {
        OpenBlock();
    }
    else if (blockMode && name == "Then")
    {
        conditionMode = false;
    }
    else if (blockMode && name == "ThenEnd")
    {
        blockMode = false;
        conditionMode = false;
    }
    else if (conditionMode)
    {
        AddCondition(std::move(tokens), expected);
    }
    else
    {
        AddEffect(std::move(tokens));
    }
}

void ScriptBuilder::OpenTrigger(const std::vector<std::string>& tokens)
{
    // A new trigger closes any open block; conditionMode and elseMode carry over as they stand.
    blockMode = false;
    Trigger trigger;
    // Missing arguments give a trigger named "Trigger_1" that is active, not looped and host-side.
    trigger.name = getParameter<std::string>(tokens, 1, "Trigger_1", "TriggerName", "");
    trigger.initiallyActive = getParameter<bool>(tokens, 2, true, "Active", "");
    trigger.initiallyLooped = getParameter<bool>(tokens, 3, false, "Looped", "");
    trigger.multiplayerMode = multiplayerModeFromText(
        getParameter<std::string>(tokens, 4, "MP_Trigger_Runs_On_Hostside", "MultiplayerMode", ""));
    trigger.NameGlobally(globalNameBase);
    parsed.triggers.push_back(std::move(trigger));
}

void ScriptBuilder::SetRequiredCount(const std::vector<std::string>& tokens)
{
    // A missing or empty argument, or a value read as -1, leaves the count as it was.
    if (tokens.size() < 2 || tokens[1].empty())
    {
        return;
    }
    const int count = getParameter<int>(tokens, 1, -1, "", "");
    if (count != -1)
    {
        CurrentTrigger()->requiredConditionCount = count;
    }
}

void ScriptBuilder::OpenBlock()
{
    Trigger& trigger = *CurrentTrigger();
    appendOwned(trigger.conditionalBlocks, std::make_unique<ConditionalBlock>());
    blockMode = true;
    conditionMode = true;
    elseMode = false;

    // The block runs where the If stands among the trigger's effects.
    std::unique_ptr<Effect> useBlock(
        ScenarioEffects::CreateEffect({"UseConditionalBlock", std::to_string(parsed.triggers.size() - 1),
                                       std::to_string(trigger.conditionalBlocks.size() - 1)}));
    // If the factory gives null, the block still stores records, but no effect runs it.
    if (useBlock != nullptr)
    {
        appendOwned(trigger.effects, std::move(useBlock));
    }
}

void ScriptBuilder::AddCondition(std::vector<std::string> tokens, bool expected)
{
    Trigger& trigger = *CurrentTrigger();
    // The name is copied here because the tokens are moved into the factory.
    std::string name = tokens[0];
    std::unique_ptr<Condition> record(ScenarioConditions::CreateCondition(std::move(tokens)));
    if (record == nullptr)
    {
        return;
    }
    record->name = std::move(name);
    // Expected is set only to false, so the factory's value stands otherwise.
    if (!expected)
    {
        record->expected = false;
    }
    if (blockMode)
    {
        appendOwned(trigger.conditionalBlocks.back()->conditions, std::move(record));
        return;
    }
    appendOwned(trigger.conditions, std::move(record));
}

void ScriptBuilder::AddEffect(std::vector<std::string> tokens)
{
    Trigger& trigger = *CurrentTrigger();
    std::string name = tokens[0];
    std::unique_ptr<Effect> record(ScenarioEffects::CreateEffect(std::move(tokens)));
    if (record == nullptr)
    {
        return;
    }
    record->name = std::move(name);
    if (!blockMode)
    {
        appendOwned(trigger.effects, std::move(record));
        return;
    }
    ConditionalBlock& block = *trigger.conditionalBlocks.back();
    appendOwned(elseMode ? block.elseEffects : block.thenEffects, std::move(record));
}

void ScriptBuilder::CompleteRequiredCounts()
{
    for (Trigger& trigger : parsed.triggers)
    {
        // Only the trigger's own conditions count, not those inside its blocks.
        const auto available = static_cast<std::int32_t>(trigger.conditions.size());
        // Below 1 means "all of them"; more than there are can never be reached.
        if (trigger.requiredConditionCount < 1)
        {
            // With 3 conditions, a count of 0 or -1 becomes 3, a count of 5 becomes 3 and a count
            // of 2 stays 2.
            trigger.requiredConditionCount = available;
        }
        else
        {
            trigger.requiredConditionCount = std::min(trigger.requiredConditionCount, available);
        }
    }
}

Trigger* ScriptBuilder::CurrentTrigger()
{
    // The pointer is into the vector, so it is valid only until the next push_back in OpenTrigger.
    return parsed.triggers.empty() ? nullptr : &parsed.triggers.back();
}

void ScriptBuilder::LogNoTrigger(const std::string& line)
{
    VELLUMRUN_LOG(qsf::LOG_ERROR, "Command has no trigger, InitNewTrigger must come first: " << line);
}

} // namespace script
