/*
 * Tests the scenario effects that write numeric variables and entity lists. Each test runs a token
 * list through the fixture's run and then reads the handler's or the manager's stores. The
 * variable helper reads a numeric variable back with a sentinel when it is absent, so a missing
 * variable and a stored zero can be told apart. Targets whose name ends in SECTION_SIGN are
 * checked to land in the manager's global stores and not on the handler. Most tests also check
 * that no info line was logged.
 */
#include "EffectsFixture.h"

#include "qsf/Qsf.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace
{

using effects_testing::EffectsFixture;
using effects_testing::SECTION_SIGN;
using VariableEffectsTest = EffectsFixture;

// Returns -12345 for an absent name rather than 0, because several cases expect an effect to write
// a zero and must not pass just because nothing was written.
float variable(script::ScenarioHandler& handler, const std::string& name)
{
    // find gives a pointer into the handler's store, or null when no variable of that name exists.
    const float* value = handler.numericVariables.find(name);
    return value != nullptr ? *value : -12345.0f;
}

TEST_F(VariableEffectsTest, SetVariableTakesNumbersOrVariables)
{
    run({"SetVariable", "a", "12.5"});
    EXPECT_FLOAT_EQ(variable(*handler, "a"), 12.5f);

    run({"SetVariable", "b", "x"});
    EXPECT_FLOAT_EQ(variable(*handler, "b"), 0.0f);
    EXPECT_NE(handler->numericVariables.find("x"), nullptr);
    handler->SetNumericVariable("x", 3.0f);
    run({"SetVariable", "b", "x"});
    EXPECT_FLOAT_EQ(variable(*handler, "b"), 3.0f);

    // Operands are never string-variable references: the whole text names a numeric variable.
    handler->SetStringVariable("s", "7");
    // The same "svar(" text names a string variable in WriteStringvarToEntityList below; here it
    // is only an odd numeric name, so "c" gets 0 even though "s" holds "7".
    run({"SetVariable", "c", "svar(s"});
    EXPECT_FLOAT_EQ(variable(*handler, "c"), 0.0f);
    EXPECT_NE(handler->numericVariables.find("svar(s"), nullptr);

    // Because the target name ends in SECTION_SIGN, the value 2 goes to the manager's global
    // numeric variables and nothing is stored under that name on the handler.
    run({"SetVariable", "g" + SECTION_SIGN, "2"});
    EXPECT_EQ(handler->numericVariables.find("g" + SECTION_SIGN), nullptr);
    ASSERT_EQ(manager->globalNumericVariables.size(), 1u);
    EXPECT_EQ(manager->globalNumericVariables.entries()[0].first, "g\xC2\xA7");
    EXPECT_EQ(manager->globalNumericVariables.entries()[0].second, 2.0f);
    EXPECT_TRUE(infoLines().empty());
}

TEST_F(VariableEffectsTest, SetVariableRandomDrawsFromTheHost)
{
    // The host's generator hands out queued values in order and records every requested range, so
    // the test fixes the draws and then checks the bounds the effect passed on.
    qsf::RandomGenerator& random = host().getRandomGenerator();
    random.queueInts({4, 2});
    random.queueFloats({0.25f});
    handler->SetNumericVariable("nan", std::numeric_limits<float>::quiet_NaN());

    run({"SetVariableRandom", "1", "6", "r"});
    EXPECT_FLOAT_EQ(variable(*handler, "r"), 4.0f);
    // Whole-number draws truncate both bounds toward zero.
    run({"SetVariableRandom", "1.9", "6.9", "r"});
    EXPECT_FLOAT_EQ(variable(*handler, "r"), 2.0f);
    // The fifth token "false" selects a float draw, which takes the queued 0.25 and requests the
    // range {0, 1}.
    run({"SetVariableRandom", "0", "1", "f", "false"});
    EXPECT_FLOAT_EQ(variable(*handler, "f"), 0.25f);
    // Bounds beyond the int range, or no number at all, reach the host as defined ints.
    run({"SetVariableRandom", "nan", "3e9", "big"});
    run({"SetVariableRandom", "-1e30", "-2.5", "low"});

    const std::vector<std::pair<int, int>> intRequests = {
        {1, 6}, {1, 6}, {0, std::numeric_limits<int>::max()}, {std::numeric_limits<int>::min(), -2}};
    EXPECT_EQ(random.getIntRequests(), intRequests);
    EXPECT_EQ(random.getFloatRequests(), (std::vector<std::pair<float, float>>{{0.0f, 1.0f}}));
}

TEST_F(VariableEffectsTest, SetVariableRandomReadsMaximumFirstAndKeepsBoundsAsGiven)
{
    qsf::RandomGenerator& random = host().getRandomGenerator();
    // Both bounds are variable names, so each is created with "r" for three entries; the store's
    // first entry is "hi", so the maximum is resolved before the minimum.
    run({"SetVariableRandom", "lo", "hi", "r"});
    ASSERT_EQ(handler->numericVariables.size(), 3u);
    EXPECT_EQ(handler->numericVariables.entries()[0].first, "hi");
    EXPECT_EQ(handler->numericVariables.entries()[1].first, "lo");

    run({"SetVariableRandom", "6", "1", "r", "false"});
    // Reversed bounds reach the float request as given, 6 then 1, with no swap.
    EXPECT_EQ(random.getFloatRequests().back(), std::make_pair(6.0f, 1.0f));
}

TEST_F(VariableEffectsTest, VariableModifyComputesInSinglePrecision)
{
    const float infinity = std::numeric_limits<float>::infinity();
    struct Case
    {
        std::vector<std::string> arguments;
        float expected;
    };
    // Without "false" the result is rounded with halves going away from zero, for example 7:2 is
    // 3.5 giving 4 and -5:2 is -2.5 giving -3; ":" divides, and "five" reads as an unset variable,
    // so 0 + 2 gives 2.
    const std::vector<Case> cases = {
        {{"7", ":", "2", "r"}, 4.0f},
        {{"7", ":", "2", "r", "false"}, 3.5f},
        // "/" is not division: every unknown operator adds.
        {{"7", "/", "2", "r"}, 9.0f},
        {{"7", "%", "2", "r"}, 9.0f},
        {{"7", "+", "2", "r"}, 9.0f},
        {{"7", "-", "2", "r"}, 5.0f},
        {{"7", "*", "2", "r"}, 14.0f},
        {{"5", ":", "2", "r"}, 3.0f},
        {{"-5", ":", "2", "r"}, -3.0f},
        {{"0.1", "*", "3", "r", "false"}, 0.1f * 3.0f},
        {{"1", ":", "0", "r", "false"}, infinity},
        {{"-1", ":", "0", "r"}, -infinity},
        {{"1e30", "*", "1e30", "r", "false"}, infinity},
        {{"five", "+", "2", "r"}, 2.0f},
    };
    for (const Case& c : cases)
    {
        std::vector<std::string> tokens = {"VariableModify"};
        tokens.insert(tokens.end(), c.arguments.begin(), c.arguments.end());
        run(tokens);
        // Exact equality, not a tolerance, so 0.1f * 3.0f must match bit for bit; the failure
        // message joins the first three arguments.
        EXPECT_EQ(variable(*handler, "r"), c.expected) << c.arguments[0] << c.arguments[1] << c.arguments[2];
    }
    // 0:0 in float mode yields NaN, which never compares equal, hence the separate isnan check.
    run({"VariableModify", "0", ":", "0", "r", "false"});
    EXPECT_TRUE(std::isnan(variable(*handler, "r")));

    // A SECTION_SIGN target sends 1 + 2 = 3 to the global store.
    run({"VariableModify", "1", "+", "2", "sum" + SECTION_SIGN});
    ASSERT_EQ(manager->globalNumericVariables.size(), 1u);
    EXPECT_EQ(manager->globalNumericVariables.entries()[0].first, "sum\xC2\xA7");
    EXPECT_EQ(manager->globalNumericVariables.entries()[0].second, 3.0f);
    EXPECT_TRUE(infoLines().empty());
}

TEST_F(VariableEffectsTest, ConvertEntityToVariableTakesTheIdAtTheIndex)
{
    handler->entityLists.set("units", {5, 9, 12});
    handler->SetNumericVariable("nan", std::numeric_limits<float>::quiet_NaN());
    struct Case
    {
        std::string list;
        std::string index;
        float expected;
    };
    const float unchanged = -1.0f;
    // Indexes truncate toward zero (1.7 gives 1, -0.5 gives 0); index 3 past three ids and the
    // unknown "no_list" leave "out" at -1 without a log line; 16777217 has no exact float, so it
    // comes out as 16777216.
    const std::vector<Case> cases = {
        {"5 9 12", "1", 9.0f},          {"units", "2", 12.0f},      {"5 9 12", "1.7", 9.0f},
        {"5 9 12", "-0.5", 5.0f},       {"5 9 12", "3", unchanged}, {"no_list", "0", unchanged},
        {"16777217", "0", 16777216.0f},
    };
    for (const Case& c : cases)
    {
        // Resetting "out" each round makes "unchanged" mean the effect wrote nothing in that case.
        handler->SetNumericVariable("out", unchanged);
        run({"ConvertEntityToVariable", c.list, c.index, "out"});
        EXPECT_EQ(variable(*handler, "out"), c.expected) << c.list << " [" << c.index << "]";
    }
    EXPECT_TRUE(infoLines().empty());
    // Naming an unknown list leaves an entry under that name on the handler.
    EXPECT_NE(handler->entityLists.find("no_list"), nullptr);
}

TEST_F(VariableEffectsTest, ConvertEntityToVariableRefusesIndexesBeforeTheList)
{
    handler->SetNumericVariable("nan", std::numeric_limits<float>::quiet_NaN());
    // -1, -1e30 and the NaN variable all fall before position 0; each leaves "out" at 7 and logs
    // exactly one info line.
    for (const std::string index : {"-1", "-1e30", "nan"})
    {
        log().clear();
        handler->SetNumericVariable("out", 7.0f);
        run({"ConvertEntityToVariable", "5 9 12", index, "out"});
        EXPECT_FLOAT_EQ(variable(*handler, "out"), 7.0f) << index;
        ASSERT_EQ(infoLines().size(), 1u) << index;
        EXPECT_EQ(infoLines()[0].rfind("ConvertEntityToVariableEffect::Index ", 0), 0u) << infoLines()[0];
    }
    // After the loop the log holds only the NaN run's line, which quotes the index token and the
    // list text as given.
    EXPECT_EQ(infoLines()[0],
              "ConvertEntityToVariableEffect::Index nan is not a position in the list 5 9 12");
    log().clear();
    run({"ConvertEntityToVariable", "5 9 12", "-1", "out"});
    EXPECT_EQ(infoLines(),
              std::vector<std::string>{
                  "ConvertEntityToVariableEffect::Index -1 is not a position in the list 5 9 12"});
}

TEST_F(VariableEffectsTest, WriteStringvarToEntityListKeepsOnlyTheFirstId)
{
    handler->entityLists.set("target", {7});
    handler->entityLists.set("source", {3, 4});

    handler->SetStringVariable("ids", "5 9 12");
    run({"WriteStringvarToEntityList", "target", "svar(ids"});
    // "svar(ids" resolves to "5 9 12", but only the first id 5 is kept, replacing the earlier 7.
    EXPECT_EQ(*handler->entityLists.find("target"), (std::vector<std::uint64_t>{5}));

    // A plain list name resolves to that list's ids; again only the first, 3, is kept.
    run({"WriteStringvarToEntityList", "target", "source"});
    EXPECT_EQ(*handler->entityLists.find("target"), (std::vector<std::uint64_t>{3}));

    // The list is emptied before the text is resolved, so its own name gives nothing.
    handler->SetStringVariable("self", "target");
    run({"WriteStringvarToEntityList", "target", "svar(self"});
    ASSERT_NE(handler->entityLists.find("target"), nullptr);
    EXPECT_TRUE(handler->entityLists.find("target")->empty());

    // An unset string variable yields no id, and no list named "absent" is created.
    run({"WriteStringvarToEntityList", "absent", "svar(unset"});
    EXPECT_EQ(handler->entityLists.find("absent"), nullptr);

    // The SECTION_SIGN target is written to the manager's global entity lists, with "42" read as a
    // literal id.
    run({"WriteStringvarToEntityList", "shared" + SECTION_SIGN, "42"});
    ASSERT_EQ(manager->globalEntityLists.size(), 1u);
    EXPECT_EQ(manager->globalEntityLists.entries()[0].second, (std::vector<std::uint64_t>{42}));
    EXPECT_TRUE(infoLines().empty());
}

} // namespace
