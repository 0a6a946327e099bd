/*
 * Tests CompareValues, Timer and EntityListHasSize, how the expected flag inverts an answer, and
 * what happens when a record's type does not match its name. The last checks run records through
 * the runtime dispatcher ScenarioConditions for a trigger and check the texts a created record
 * keeps. Values are given as literals or as the names of numeric variables in the fixture's
 * handler, and Timer records are checked at given elapsed times.
 */
#include "ConditionsFixture.h"

#include "scenario/condition/varek/GeneralConditionRecords.h"
#include "scenario/runtime/ScenarioConditions.h"
#include "scenario/runtime/Trigger.h"

#include <string>
#include <vector>

namespace conditions_testing
{
namespace
{

class ValueConditionsTest : public ConditionsFixture
{
};

struct CompareCase
{
    const char* value1;
    const char* operatorText;
    const char* value2;
    bool holds;
};

TEST_F(ValueConditionsTest, CompareValuesAppliesEachOperatorAndTreatsUnknownOnesAsLess)
{
    // The single = is no known operator and acts as less-than: 5 = 6 holds while 6 = 5 and 5 = 5
    // fail; decimal texts compare as numbers, so 2.5 < 2.75.
    const CompareCase cases[] = {
        {"3", "<", "5", true},  {"5", "<", "5", false},  {"5", "<=", "5", true}, {"6", "<=", "5", false},
        {"5", "==", "5", true}, {"5", "==", "6", false}, {"4", "!=", "5", true}, {"5", "!=", "5", false},
        {"5", ">=", "5", true}, {"4", ">=", "5", false}, {"6", ">", "5", true},  {"5", ">", "5", false},
        {"5", "=", "6", true},  {"6", "=", "5", false},  {"5", "=", "5", false}, {"2.5", "<", "2.75", true},
    };
    for (const CompareCase& c : cases)
    {
        EXPECT_EQ(holds({"CompareValues", c.value1, c.operatorText, c.value2}), c.holds)
            << c.value1 << ' ' << c.operatorText << ' ' << c.value2;
    }
}

TEST_F(ValueConditionsTest, CompareValuesReadsVariablesAndResolvesValue2First)
{
    handler.SetNumericVariable("Health", 40.0f);
    // Health is no number, so its value 40 is read from the variable of that name.
    EXPECT_TRUE(holds({"CompareValues", "Health", ">", "39.5"}));

    // Names that are no variable yet count as 0 and are created, Value2 first.
    EXPECT_TRUE(holds({"CompareValues", "first", "==", "second"}));
    // The entries keep their creation order, so index 0 is Health, set above.
    ASSERT_EQ(handler.numericVariables.size(), 3u);
    EXPECT_EQ(handler.numericVariables.entries()[1].first, "second");
    EXPECT_EQ(handler.numericVariables.entries()[2].first, "first");
}

TEST_F(ValueConditionsTest, CompareValuesDefaultsCompareFiveWithFive)
{
    EXPECT_TRUE(holds({"CompareValues"}));
}

TEST_F(ValueConditionsTest, TimerHoldsOnlyOnceMoreThanItsSecondsHavePassed)
{
    // With 5 seconds, 5,000,000 microseconds is not yet more than the limit; one microsecond later
    // it is.
    const std::pair<std::int64_t, bool> cases[] = {
        {0, false}, {4'999'999, false}, {5'000'000, false}, {5'000'001, true}, {60'000'000, true}};
    const auto record = create({"Timer", "5"});
    for (const auto& [microseconds, expected] : cases)
    {
        EXPECT_EQ(check(*record, qsf::Time::fromMicroseconds(microseconds)), expected ? 1u : 0u)
            << microseconds;
    }
}

TEST_F(ValueConditionsTest, TimerReadsItsSecondsFromAVariableEachTime)
{
    // The record is created before Wait exists, and each check reads the current value: 3 seconds
    // pass 2 but not 10.
    const auto record = create({"Timer", "Wait"});
    handler.SetNumericVariable("Wait", 2.0f);
    EXPECT_EQ(check(*record, qsf::Time::fromSeconds(3.0)), 1u);
    handler.SetNumericVariable("Wait", 10.0f);
    EXPECT_EQ(check(*record, qsf::Time::fromSeconds(3.0)), 0u);
}

TEST_F(ValueConditionsTest, EntityListHasSizeCountsIdsWhetherOrNotTheirEntitiesExist)
{
    // 987654 names no entity yet counts, so the size is 2; > 1.5 shows the size compares as a
    // number.
    setList("Units", {addEntity().getId(), 987654});
    EXPECT_TRUE(holds({"EntityListHasSize", "Units", "==", "2"}));
    EXPECT_TRUE(holds({"EntityListHasSize", "Units", ">", "1.5"}));
    EXPECT_FALSE(holds({"EntityListHasSize", "Units", "<", "2"}));
    // Blank-separated ids are counted as well.
    EXPECT_TRUE(holds({"EntityListHasSize", "4 5 6", "==", "3"}));
}

TEST_F(ValueConditionsTest, EntityListHasSizeOfAMissingListIsZero)
{
    // With no parameters the condition fails; a list name that does not exist counts as size 0.
    EXPECT_FALSE(holds({"EntityListHasSize"}));
    EXPECT_TRUE(holds({"EntityListHasSize", "NoSuchList", "==", "0"}));
}

TEST_F(ValueConditionsTest, ExpectedFalseInvertsTheAnswer)
{
    const auto timer = create({"Timer", "5"});
    timer->expected = false;
    // At 6 seconds the 5-second timer holds, so the inverted check gives 0; at 1 second it gives
    // 1.
    EXPECT_EQ(check(*timer, qsf::Time::fromSeconds(6.0)), 0u);
    EXPECT_EQ(check(*timer, qsf::Time::fromSeconds(1.0)), 1u);

    const auto compare = create({"CompareValues", "1", "==", "2"});
    compare->expected = false;
    EXPECT_EQ(check(*compare), 1u);
}

TEST_F(ValueConditionsTest, ARecordOfAnotherTypeUnderTheNameIsReportedAndDoesNotHold)
{
    script::Condition record;
    record.name = "Timer";
    // A plain Condition named Timer cannot be cast to the timer record type, so it counts 0 and
    // writes one info line.
    EXPECT_EQ(check(record, qsf::Time::fromSeconds(100.0)), 0u);
    EXPECT_EQ(infoLines(), std::vector<std::string>{"cant cast class: "});
}

TEST_F(ValueConditionsTest, TheRuntimeDispatcherReachesTheSet)
{
    const auto timer = create({"Timer", "1"});
    const auto compare = create({"CompareValues", "2", ">", "1"});
    script::Trigger trigger;
    // The dispatcher evaluates against the fixture's handler.
    script::ScenarioConditions dispatcher(&handler);
    const std::vector<script::Condition*> conditions{timer.get(), compare.get()};
    std::uint32_t counted = 0;
    // At 0.5 seconds the 1-second timer still fails.
    EXPECT_FALSE(
        dispatcher.EvaluateConditions(qsf::Time::fromSeconds(0.5), conditions, 2, counted, &trigger));
    // The timer fails first, so the trigger cannot fire and the comparison is never asked.
    EXPECT_EQ(counted, 0u);
    EXPECT_TRUE(dispatcher.EvaluateConditions(qsf::Time::fromSeconds(1.5), conditions, 2, counted, &trigger));
    // At 1.5 seconds both records hold and counted ends at 2, one for each.
    EXPECT_EQ(counted, 2u);
}

TEST_F(ValueConditionsTest, RecordsKeepTheirTextsAndTheCategory)
{
    // svar(b) stays raw text in value2; creating the record resolves no variables.
    const auto record = create({"CompareValues", "a", "<=", "svar(b)"});
    auto& compare = dynamic_cast<script::CompareValuesCondition&>(*record);
    EXPECT_EQ(compare.name, "CompareValues");
    EXPECT_EQ(compare.category, "General");
    EXPECT_EQ(compare.value1, "a");
    EXPECT_EQ(compare.operatorText, "<=");
    EXPECT_EQ(compare.value2, "svar(b)");
}

} // namespace
} // namespace conditions_testing
