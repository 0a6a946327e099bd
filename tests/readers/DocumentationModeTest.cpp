/*
 * Checks that, while documentation mode is on, getParameter records a parameter declaration into
 * the last dictionary entry and returns the caller's default without reading the token or logging.
 * The fixture opens one entry and switches the mode on for each test, then switches it off and
 * empties the dictionary, so later tests see the globals clean. checkDeclarations runs a table of
 * typed defaults against one shared token list and clears the recorded list per case, so each case
 * sees only its own declaration. The last test pins the default field values of a record and the
 * mode flag outside the fixture.
 */
#include "testing/HostFixture.h"

#include "scenario/runtime/DocumentationDictionary.h"
#include "scenario/runtime/ParameterReader.h"

#include <limits>
#include <string>
#include <vector>

namespace
{

using script::getParameter;

// Opens one dictionary entry the way the export does before it runs a factory.
class DocumentationModeTest : public host::testing::HostFixture
{
protected:
    DocumentationModeTest()
    {
        // Cleared first so that entries left by an earlier test cannot receive these declarations;
        // the mode is switched on only once the entry it writes into exists.
        script::documentationDictionary.clear();
        script::documentationDictionary.emplace_back().name = "SetVariable";
        script::documentationMode = true;
    }
    ~DocumentationModeTest() override
    {
        // Switching the mode off here means a plain TEST that runs afterwards, such as
        // DocumentationRecords.Defaults, finds the flag false and no stale entry.
        script::documentationMode = false;
        script::documentationDictionary.clear();
    }

    // Reads back() on every call, so it follows whichever entry is last at that moment; the
    // dictionary must hold at least one entry.
    const std::vector<script::ParameterInfo>& recorded() const
    {
        return script::documentationDictionary.back().parameters;
    }
};

// One expected declaration: defaultValue is passed in and must come back unchanged, while type and
// defaultText are the strings that must be recorded for it.
template <typename T> struct DeclarationCase
{
    std::string label;
    T defaultValue;
    std::string type;
    std::string defaultText;
};

// Largest uint64; its 20-digit decimal text shows the recorded default is not cut to 32 bits.
constexpr script::uint64 ALL_BITS = std::numeric_limits<script::uint64>::max();

// Declares each parameter against a token that reading would use: the default must come
// back, and the declaration must be the only thing recorded.
template <typename T> void checkDeclarations(const std::vector<DeclarationCase<T>>& cases)
{
    // Token 1 is "5", which would read as a valid int, float or uint64, so getting the default
    // back shows the token was ignored rather than that a read failed.
    const std::vector<std::string> tokens = {"Cmd", "5"};
    for (const DeclarationCase<T>& c : cases)
    {
        SCOPED_TRACE(c.label);
        // Cleared per case so the size check of 1 counts only this call's declaration, not those
        // of earlier cases or earlier checkDeclarations calls.
        std::vector<script::ParameterInfo>& recorded = script::documentationDictionary.back().parameters;
        recorded.clear();
        EXPECT_EQ(getParameter<T>(tokens, 1, c.defaultValue, "Value", "What to set"), c.defaultValue);
        // ASSERT so that indexing [0] below never runs on an empty list.
        ASSERT_EQ(recorded.size(), 1u);
        EXPECT_EQ(recorded[0].type, c.type);
        EXPECT_EQ(recorded[0].name, "Value");
        EXPECT_EQ(recorded[0].defaultValue, c.defaultText);
        EXPECT_EQ(recorded[0].description, "What to set");
    }
}

TEST_F(DocumentationModeTest, RecordsTheDeclarationInsteadOfReading)
{
    // Float defaults are recorded at full precision: 0.1f becomes "0.100000001" so the text turns
    // back into the same float, while -2.5 is exact and stays short.
    checkDeclarations<int>({{"int", 3, "int", "3"}, {"negative int", -1, "int", "-1"}});
    checkDeclarations<float>({
        {"float at full precision", 0.1f, "float", "0.100000001"},
        {"float", -2.5f, "float", "-2.5"},
    });
    checkDeclarations<script::uint64>({{"uint64", ALL_BITS, "uint64", "18446744073709551615"}});
    checkDeclarations<std::string>(
        {{"text", "no_list", "string", "no_list"}, {"empty text", "", "string", ""}});
    checkDeclarations<bool>({{"bool false", false, "bool", "false"}, {"bool true", true, "bool", "true"}});
    // Nothing is logged, not even for the bools, whose named read of token "5" would otherwise
    // fail.
    EXPECT_TRUE(logTexts().empty());
}

TEST_F(DocumentationModeTest, AppendsToTheLastEntryInReadingOrder)
{
    // The new entry becomes back(), so both declarations below must land there and the first entry
    // must stay empty.
    script::documentationDictionary.emplace_back().name = "ShowDebuggingGui";
    getParameter<std::string>({"Cmd", "x"}, 1, "", "Name", "first");
    // The bool description keeps its embedded newline verbatim, and an empty parameter name is
    // still recorded.
    getParameter<bool>({"Cmd", "Maybe"}, 2, true, "", "true-> gui will be shown\nfalse->gui will be hidden");

    EXPECT_TRUE(script::documentationDictionary.front().parameters.empty());
    ASSERT_EQ(recorded().size(), 2u);
    EXPECT_EQ(recorded()[0].description, "first");
    EXPECT_EQ(recorded()[1].type, "bool");
    EXPECT_EQ(recorded()[1].description, "true-> gui will be shown\nfalse->gui will be hidden");
    EXPECT_TRUE(logTexts().empty()) << "an unreadable token is not even looked at";
}

TEST_F(DocumentationModeTest, WithoutAnEntryReturnsTheDefaultAndRecordsNothing)
{
    // The mode stays on but there is no entry: getParameter must neither read token "5" (which
    // would give 5, not 3) nor create an entry.
    script::documentationDictionary.clear();
    EXPECT_EQ(getParameter<int>({"Cmd", "5"}, 1, 3, "Value", ""), 3);
    EXPECT_EQ(getParameter<bool>({"Cmd", "true"}, 1, false, "Value", ""), false);
    EXPECT_TRUE(script::documentationDictionary.empty());
}

TEST(DocumentationRecords, Defaults)
{
    // A default-built record has type "string" and every other field empty.
    const script::ParameterInfo info;
    EXPECT_EQ(info.type, "string");
    EXPECT_TRUE(info.name.empty() && info.defaultValue.empty() && info.description.empty());
    EXPECT_FALSE(script::documentationMode);
}

} // namespace
