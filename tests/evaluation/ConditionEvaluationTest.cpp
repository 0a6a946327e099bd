/*
 * Checks the scenario runtime's condition evaluator against the fixture's scripted condition set:
 * how a required count decides whether a trigger fires, how negation is applied, what the
 * condition and effect factories log for unknown names, and how built-in effect records fill their
 * fields from the tokens. Triggers come from the fixture's addTrigger, so their conditions are
 * made by the real factory and answered by ScriptedConditions.
 */
#include "evaluation/EvaluationFixture.h"

#include "scenario/runtime/BuiltInEffects.h"
#include "scenario/runtime/ScenarioConditions.h"
#include "scenario/runtime/ScenarioEffects.h"

namespace
{

using evaluation::EvaluationFixture;
using ConditionEvaluationTest = EvaluationFixture;

// One table row: the answer naming each condition ("T" holds, "F" fails, "N" no set knows), the
// required count, whether the trigger should fire, the count written back, and how many conditions
// are checked.
struct RequiredCountCase
{
    std::vector<std::string> answers;
    // Signed so a row can give -1; the cast to unsigned for the call turns it into 4294967295, a
    // count no trigger reaches.
    std::int32_t required;
    bool fired;
    // The count written back; every row that does not fire expects 0, even when some conditions
    // held.
    std::uint32_t counted;
    std::size_t visited;
};

TEST_F(ConditionEvaluationTest, RequiredCountRule)
{
    const RequiredCountCase cases[] = {
        // Stops before the fourth: three falses leave two, fewer than three.
        {{"F", "F", "F", "T", "T"}, 3, false, 0, 3},
        // Every condition is evaluated even after the count is reached.
        {{"F", "F", "T", "T", "T"}, 3, true, 3, 5},
        {{"T", "T", "T"}, 1, true, 3, 3},
        // A condition no set knows counts as holding.
        {{"N", "N", "T"}, 3, true, 3, 3},
        {{"T", "T", "T"}, -1, false, 0, 0},
        {{}, 0, true, 0, 0},
        {{}, -1, false, 0, 0},
        {{"F"}, 0, true, 0, 1},
    };
    for (const auto& testCase : cases)
    {
        // Naming by the number of triggers already parsed gives each row a trigger of its own;
        // earlier rows' triggers stay in the script.
        const std::string number = std::to_string(parsed->triggers.size());
        script::Trigger& trigger = addTrigger("T" + number, testCase.answers, {});
        // The set's list of checks grows across evaluations, so it is cleared for each row.
        conditionSet.checked.clear();
        // Preset to 99 so a row passes only if the evaluator writes the count, 0 included.
        std::uint32_t counted = 99;
        const bool fired =
            script::ScenarioConditions(handler.get())
                .EvaluateConditions(qsf::Time::ZERO, trigger.conditions,
                                    static_cast<std::uint32_t>(testCase.required), counted, &trigger);
        SCOPED_TRACE(::testing::PrintToString(testCase.answers) + " required " +
                     std::to_string(testCase.required));
        EXPECT_EQ(fired, testCase.fired);
        EXPECT_EQ(counted, testCase.counted);
        EXPECT_EQ(conditionSet.checked.size(), testCase.visited);
    }
}

TEST_F(ConditionEvaluationTest, MatchesExpectedAppliesNegation)
{
    // True exactly when the outcome equals the expected value, so an expected of false turns a
    // failing check into a match.
    EXPECT_TRUE(script::ScenarioConditions::MatchesExpected(true, true));
    EXPECT_FALSE(script::ScenarioConditions::MatchesExpected(false, true));
    EXPECT_TRUE(script::ScenarioConditions::MatchesExpected(false, false));
    EXPECT_FALSE(script::ScenarioConditions::MatchesExpected(true, false));
}

TEST_F(ConditionEvaluationTest, UnknownNamesAreLoggedWithTheirTextsAndSeverities)
{
    EXPECT_EQ(script::ScenarioConditions::CreateCondition({"NoSuchCondition"}), nullptr);
    // "Always" also gives null here, yet adds no log line: only two lines are expected below.
    EXPECT_EQ(script::ScenarioConditions::CreateCondition({"Always"}), nullptr);
    EXPECT_EQ(script::ScenarioEffects::CreateEffect({"NoSuchEffect"}), nullptr);

    const auto& lines = log().getLines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].text, "[MS] Error: Condition NoSuchCondition was not found");
    // The condition's message is logged at info level despite its "Error" text; the effect's is
    // logged at error level.
    EXPECT_EQ(lines[0].severity, qsf::LOG_INFO);
    EXPECT_EQ(lines[1].text, "Effect of type: NoSuchEffect can't be found.");
    EXPECT_EQ(lines[1].severity, qsf::LOG_ERROR);
}

TEST_F(ConditionEvaluationTest, BuiltInEffectRecordsReadTheirParameters)
{
    std::unique_ptr<script::Effect> hint(script::ScenarioEffects::CreateEffect({"SendHint", "Hello there"}));
    ASSERT_NE(hint, nullptr);
    EXPECT_EQ(hint->name, "SendHint");
    EXPECT_EQ(hint->category, "General");
    // Each downcast relies on the record type the factory makes for that name; the tokens after
    // the name fill its fields.
    EXPECT_EQ(static_cast<script::SendHintEffect&>(*hint).message, "Hello there");

    std::unique_ptr<script::Effect> gui(script::ScenarioEffects::CreateEffect({"ShowDebuggingGui", "false"}));
    // The token "false" becomes a false flag.
    EXPECT_FALSE(static_cast<script::ShowDebuggingGuiEffect&>(*gui).show);

    std::unique_ptr<script::Effect> block(
        script::ScenarioEffects::CreateEffect({"UseConditionalBlock", "2", "5"}));
    // The two numeric tokens fill the trigger index and then the block index: 2 and 5.
    EXPECT_EQ(static_cast<script::UseConditionalBlockEffect&>(*block).triggerIndex, 2);
    EXPECT_EQ(static_cast<script::UseConditionalBlockEffect&>(*block).blockIndex, 5);

    for (const char* name : {"Return", "PrintTriggerInfo"})
    {
        // Effects that take no parameters still keep the name they were made under.
        std::unique_ptr<script::Effect> record(script::ScenarioEffects::CreateEffect({name}));
        ASSERT_NE(record, nullptr) << name;
        EXPECT_EQ(record->name, name);
    }
}

} // namespace
