#pragma once

#include "testing/HostFixture.h"

#include "scenario/runtime/AppendedSets.h"
#include "scenario/runtime/Condition.h"
#include "scenario/runtime/Effect.h"
#include "scenario/runtime/Script.h"
#include "scenario/runtime/ScriptFileParser.h"

#include <memory>
#include <string>
#include <vector>

namespace parser_testing
{

// Records that keep the tokens their factory received and count the live ones,
// so a test sees what the parser passed on and whether it freed what it made.
struct RecordedCondition : script::Condition
{
    explicit RecordedCondition(std::vector<std::string> tokens);
    ~RecordedCondition() override;
    std::vector<std::string> tokens;
    static int live;
};

struct RecordedEffect : script::Effect
{
    explicit RecordedEffect(std::vector<std::string> tokens);
    ~RecordedEffect() override;
    std::vector<std::string> tokens;
    static int live;
};

// Knows the conditions CondA, CondB and IsDayTime.
class TestConditionSet : public script::AppendedConditionSet
{
public:
    script::Condition* CreateCondition(const std::vector<std::string>& tokens) override;
    std::uint32_t CheckCondition(qsf::Time, script::Condition*, std::uint32_t) override { return 2; }
};

// Knows the effects EffA, EffB and EffC.
class TestEffectSet : public script::AppendedEffectSet
{
public:
    script::Effect* CreateEffect(const std::vector<std::string>& tokens) override;
    bool ExecuteEffect(script::Effect*, const script::EffectContext&) override { return false; }
};

// A host with the test sets installed. The log starts empty.
class ParserFixture : public host::testing::HostFixture
{
protected:
    ParserFixture();
    ~ParserFixture() override;

    // Writes `content` byte for byte to a file of its own and parses it.
    std::unique_ptr<script::Script> parseText(const std::string& content,
                                              const std::string& base = "Mod/scripts/test.txt");
    std::string writeFile(const std::string& content);

    // The script as text: one line per trigger, record and block, for comparisons.
    static std::string describe(const script::Script& script);
    // Texts of the lines logged at this severity, in order.
    std::vector<std::string> linesAt(std::uint8_t severity);

    script::ScriptFileParser parser;

private:
    TestConditionSet conditionSet;
    TestEffectSet effectSet;
    int fileCount = 0;
};

} // namespace parser_testing
