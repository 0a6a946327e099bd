/*
 * Checks which handler stores are shared through the manager. Numeric variables, string variables
 * and entity lists whose names end in the section sign, in either spelling, live in the manager's
 * global stores under the UTF-8 spelling. Bool variables and value lists always stay in the
 * handler. The parameterized tests run once for each spelling. The remaining tests cover lookups
 * after another script reshapes a store, entries written straight into the manager, names
 * respelled on storing, and a handler left without a manager.
 */
#include "HandlerFixture.h"

#include <string>
#include <vector>

namespace
{

using handler_testing::HandlerFixture;
using handler_testing::SECTION_SIGN_1252;
using handler_testing::SECTION_SIGN_UTF8;

class GlobalStoresTest : public HandlerFixture, public ::testing::WithParamInterface<std::string>
{
protected:
    // The test parameter is the section sign in one of the two spellings the fixture defines.
    std::string globalName(const std::string& base) const { return base + GetParam(); }
    // The same name as a script saved in the other encoding writes it.
    std::string otherSpelling(const std::string& base) const
    {
        return base + (GetParam() == SECTION_SIGN_UTF8 ? SECTION_SIGN_1252 : SECTION_SIGN_UTF8);
    }
};

// Another script reads what one wrote, also when the two files were saved in different
// encodings; the shared store keeps the UTF-8 spelling.
TEST_P(GlobalStoresTest, NamesWithTheSectionSignLiveInTheManager)
{
    // A second handler with empty local stores, which shares only the manager's global stores with
    // the fixture's handler.
    script::ScenarioHandler other;
    const std::string number = globalName("score");
    const std::string text = globalName("title");
    const std::string list = globalName("units");

    handler.SetNumericVariable(number, 7.0f);
    handler.SetStringVariable(text, "shared");
    handler.AddEntityToList(list, 5);

    EXPECT_EQ(other.GetNumericValue(number), 7.0f);
    EXPECT_EQ(other.ReplaceStringVariable("svar(" + text), "shared");
    EXPECT_EQ(other.GetEntityIdsFromString(list), (std::vector<std::uint64_t>{5}));
    // Reading with the other spelling reaches the same entries, since both spellings are stored
    // under one UTF-8 name.
    EXPECT_EQ(other.GetNumericValue(otherSpelling("score")), 7.0f);
    EXPECT_EQ(other.ReplaceStringVariable("svar(" + otherSpelling("title")), "shared");
    EXPECT_EQ(other.GetEntityIdsFromString(otherSpelling("units")), (std::vector<std::uint64_t>{5}));
    // None of the global writes landed in the handler's local stores.
    EXPECT_TRUE(handler.numericVariables.empty());
    EXPECT_TRUE(handler.stringVariables.empty());
    EXPECT_TRUE(handler.entityLists.empty());
    using Numeric = std::pair<std::string, float>;
    std::vector<Numeric> entries;
    for (const auto& [name, value] : manager->globalNumericVariables.entries())
    {
        entries.emplace_back(name, value);
    }
    // One entry, named in UTF-8, whichever spelling this instance wrote.
    EXPECT_EQ(entries, (std::vector<Numeric>{{"score" + SECTION_SIGN_UTF8, 7.0f}}));
    EXPECT_EQ(manager->globalStringVariables.size(), 1u);
    EXPECT_EQ(manager->globalEntityLists.size(), 1u);
}

TEST_P(GlobalStoresTest, BoolVariablesTreesAndValueListsStayLocal)
{
    script::ScenarioHandler other;
    const std::string name = globalName("local");
    // The name carries the section sign, yet the value stays with this handler, so the other
    // handler reads false and an empty list.
    handler.SetBoolVariable(name, true);
    handler.AddValueToValueList(name, "a");

    EXPECT_FALSE(other.GetBoolVariable(name));
    EXPECT_TRUE(other.GetValueList(name).empty());
    EXPECT_TRUE(handler.GetBoolVariable(name));
    EXPECT_EQ(handler.GetValueList(name), (std::vector<std::string>{"a"}));
}

TEST_P(GlobalStoresTest, ReadingAMissingGlobalCreatesItInTheManager)
{
    // Reading a missing global returns zero or empty but leaves an entry in the manager, so each
    // store then has size 1.
    EXPECT_EQ(handler.GetNumericValue(globalName("n")), 0.0f);
    EXPECT_EQ(handler.ReplaceStringVariable("svar(" + globalName("s")), "");
    EXPECT_TRUE(handler.GetEntityIdsFromString(globalName("l")).empty());
    EXPECT_EQ(manager->globalNumericVariables.size(), 1u);
    EXPECT_EQ(manager->globalStringVariables.size(), 1u);
    EXPECT_EQ(manager->globalEntityLists.size(), 1u);
}

// The 1252 spelling is one byte long and the UTF-8 one is two, so the length picks the instance
// name.
INSTANTIATE_TEST_SUITE_P(SectionSign, GlobalStoresTest,
                         ::testing::Values(SECTION_SIGN_1252, SECTION_SIGN_UTF8),
                         [](const auto& paramInfo)
                         { return paramInfo.param.size() == 1 ? "Windows1252" : "Utf8"; });

using GlobalIndexTest = HandlerFixture;

// Two scripts change the shape of the shared stores; each must still see the other's
// changes, whatever it remembered of the stores before.
TEST_F(GlobalIndexTest, ChangesByOtherScriptsAreSeen)
{
    script::ScenarioHandler other;
    const std::string a = "a\xA7";
    const std::string b = "b\xA7";
    handler.AddEntityToList(a, 1);
    EXPECT_EQ(other.GetEntityIdsFromString(a), (std::vector<std::uint64_t>{1}));

    // Same size afterwards: one list removed, another added.
    other.ClearEntityList(a, true);
    other.AddEntityToList(b, 2);

    EXPECT_EQ(handler.GetEntityIdsFromString(b), (std::vector<std::uint64_t>{2}));
    // This read recreates a as an empty list, which is why the store then holds b before a.
    EXPECT_TRUE(handler.GetEntityIdsFromString(a).empty());
    ASSERT_EQ(manager->globalEntityLists.size(), 2u);
    EXPECT_EQ(manager->globalEntityLists.entries()[0].first, "b" + SECTION_SIGN_UTF8);
    EXPECT_EQ(manager->globalEntityLists.entries()[1].first, "a" + SECTION_SIGN_UTF8);
}

// Only a byte A7 that continues no UTF-8 character is a Windows-1252 sign; a UTF-8
// character that ends in A7 (the c with cedilla) stays as it is.
TEST_F(GlobalIndexTest, TheSharedStoresKeepEverySectionSignInItsUtf8Spelling)
{
    struct Case
    {
        std::string written;
        std::string kept;
    };
    // Each lone A7 byte is rewritten as C2 A7. A7 bytes already preceded by C2, or ending the
    // UTF-8 c with cedilla, are kept as they are.
    const std::vector<Case> cases = {
        {"a\xA7", "a\xC2\xA7"},
        {"\xC2\xA7"
         "b",
         "\xC2\xA7"
         "b"},
        {"\xA7\xA7"
         "c",
         "\xC2\xA7\xC2\xA7"
         "c"},
        {"\xA7\xC2\xA7"
         "d",
         "\xC2\xA7\xC2\xA7"
         "d"},
        {"Fa\xC3\xA7"
         "ade",
         "Fa\xC3\xA7"
         "ade"},
        {"K\xE4se\xA7", "K\xE4se\xC2\xA7"},
        {"e\xC3\xA7\xA7", "e\xC3\xA7\xC2\xA7"},
    };
    for (const Case& c : cases)
    {
        manager->globalNumericVariables.clear();
        handler.SetNumericVariable(c.written, 1.0f);
        ASSERT_EQ(manager->globalNumericVariables.size(), 1u) << c.written;
        EXPECT_EQ(manager->globalNumericVariables.entries().front().first.str(), c.kept) << c.written;
        // Reading with the kept spelling reaches the variable that was written.
        EXPECT_EQ(handler.GetNumericValue(c.kept), 1.0f) << c.written;
    }
}

TEST_F(GlobalIndexTest, EntriesWrittenStraightIntoTheManagerAreSeen)
{
    const std::string name = "direct\xA7";
    // This read creates an entry, so the store is not empty when the direct set adds another, and
    // the handler still finds the new one.
    EXPECT_EQ(handler.GetNumericValue("other\xA7"), 0.0f);
    manager->globalNumericVariables.set(name, 3.0f);
    EXPECT_EQ(handler.GetNumericValue(name), 3.0f);

    manager->globalNumericVariables.clear();
    manager->globalNumericVariables.set(name, 4.0f);
    EXPECT_EQ(handler.GetNumericValue(name), 4.0f);
    // Reading the entry after the clear created no second one.
    EXPECT_EQ(manager->globalNumericVariables.size(), 1u);
}

TEST_F(GlobalIndexTest, WithoutAManagerGlobalNamesReadEmptyAndWritesAreDropped)
{
    // With no manager, global writes are dropped, global reads return zero or empty, and nothing
    // falls back into the local stores.
    manager.reset();
    handler.SetNumericVariable("n\xA7", 2.0f);
    handler.AddEntityToList("l\xA7", 3);
    handler.ClearEntityList("l\xA7", true);

    EXPECT_EQ(handler.GetNumericValue("n\xA7"), 0.0f);
    EXPECT_EQ(handler.ReplaceStringVariable("svar(s\xA7"), "");
    EXPECT_TRUE(handler.GetEntityIdsFromString("l\xA7").empty());
    EXPECT_TRUE(handler.numericVariables.empty());
}

} // namespace
