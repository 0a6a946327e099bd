/*
 * Tests the handler's named numeric, string and bool variables, GetNumericValue, which reads a
 * text either as a number or as a variable name, and ReplaceStringVariable's svar( references. A
 * text that is not a whole valid float is taken as a variable name, and looking up an unknown name
 * creates it with a zero or empty value. The tests check that side effect through
 * numericVariables.find and stringVariables.find. One test compares the number reading with
 * boost's try_lexical_convert over every short text built from a small alphabet.
 */
#include "HandlerFixture.h"

#include <boost/lexical_cast/try_lexical_convert.hpp>

#include <cmath>
#include <string>
#include <vector>

namespace
{

using handler_testing::HandlerFixture;
using VariablesTest = HandlerFixture;

TEST_F(VariablesTest, GetNumericValueReadsNumbersAndVariables)
{
    handler.SetNumericVariable("speed", 4.5f);
    struct Case
    {
        std::string text;
        float expected;
        bool leavesVariable;
    };
    // Only a whole text that parses as a float counts as a number. Spaces, a bare exponent, hex, a
    // comma, or a value beyond float range such as 1e39 make the text a variable name, created
    // with 0. The underflow 1e-50 still counts as a number and gives 0 without creating a
    // variable.
    const std::vector<Case> cases = {
        {"12.5", 12.5f, false}, {"-3", -3.0f, false},   {"+2e1", 20.0f, false}, {".5", 0.5f, false},
        {"5.", 5.0f, false},    {"1e-50", 0.0f, false}, {"speed", 4.5f, true},  {"missing", 0.0f, true},
        {"12.5 ", 0.0f, true},  {" 12.5", 0.0f, true},  {"1e", 0.0f, true},     {"1e+", 0.0f, true},
        {"0x10", 0.0f, true},   {"1,5", 0.0f, true},    {"1e39", 0.0f, true},   {"", 0.0f, true},
        {"-", 0.0f, true},      {".", 0.0f, true},      {"nancy", 0.0f, true},  {"Info", 0.0f, true},
    };
    for (const Case& c : cases)
    {
        EXPECT_FLOAT_EQ(handler.GetNumericValue(c.text), c.expected) << '"' << c.text << '"';
        // After the call, the text exists as a numeric variable exactly when it was not read as a
        // number.
        EXPECT_EQ(handler.numericVariables.find(c.text) != nullptr, c.leavesVariable) << '"' << c.text << '"';
    }
    // Spellings of infinity and NaN are numbers, not names, so no variable is created for them.
    EXPECT_TRUE(std::isinf(handler.GetNumericValue("-INFINITY")));
    EXPECT_TRUE(std::isnan(handler.GetNumericValue("nan(x1)")));
    EXPECT_EQ(handler.numericVariables.find("-INFINITY"), nullptr);
}

// Every short text built from the characters that matter is a number exactly when a
// lexical cast takes it, and then has the same value.
TEST_F(VariablesTest, GetNumericValueTakesExactlyWhatALexicalCastTakes)
{
    // These 18 characters cover digits, the point, exponents, signs, the letters of inf, infinity
    // and nan, parentheses and a space. Lengths 1 to 4 give 18 + 324 + 5832 + 104976 texts on top
    // of the hand-picked ones.
    const std::string alphabet = "01.eE+-nafiNty() x";
    std::vector<std::string> texts = {
        "infinity", "+Inf",    "-nan()", "nan(",  "nan)",  "NaN(abc)", "infinit", "3.4028235e38", "3.41e38",
        "1.e5",     "00.5e-0", "1e5e5",  "1.2.3", "1e5.3", "-.e1",     "7",       "1.17549e-38",  "1e-45"};
    // The frontier holds the texts of the previous length, and each round appends every character
    // to each of them.
    std::vector<std::string> frontier = {""};
    for (int length = 1; length <= 4; ++length)
    {
        std::vector<std::string> next;
        for (const std::string& prefix : frontier)
        {
            for (const char c : alphabet)
            {
                next.push_back(prefix + c);
            }
        }
        texts.insert(texts.end(), next.begin(), next.end());
        frontier = std::move(next);
    }

    for (const std::string& text : texts)
    {
        float expected = 0.0f;
        const bool converts = boost::conversion::try_lexical_convert(text, expected);
        const float value = handler.GetNumericValue(text);
        // A text the cast rejects must have been stored as a variable, and a text it accepts must
        // not have been.
        ASSERT_EQ(handler.numericVariables.find(text) == nullptr, converts) << '"' << text << '"';
        // NaN never equals itself, so for NaN the test only checks that the result is a NaN with
        // the same sign bit.
        if (converts && std::isnan(expected))
        {
            ASSERT_TRUE(std::isnan(value)) << '"' << text << '"';
            ASSERT_EQ(std::signbit(value), std::signbit(expected)) << '"' << text << '"';
        }
        else if (converts)
        {
            ASSERT_EQ(value, expected) << '"' << text << '"';
        }
    }
}

TEST_F(VariablesTest, ReplaceStringVariableResolvesSvarReferences)
{
    handler.SetStringVariable("greeting", "hello");
    struct Case
    {
        std::string text;
        std::string expected;
        std::string createdName;
    };
    // An unknown name creates an empty string variable and resolves to the empty string.
    const std::vector<Case> cases = {
        {"plain text", "plain text", ""},
        {"svar", "svar", ""},
        {"svar(greeting", "hello", ""},
        {"svar(unknown", "", "unknown"},
        // The name is whatever follows the first five characters, wherever "svar(" stands.
        {"a svar(x", "", "r(x"},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(handler.ReplaceStringVariable(c.text), c.expected) << c.text;
        if (!c.createdName.empty())
        {
            const std::string* created = handler.stringVariables.find(c.createdName);
            ASSERT_NE(created, nullptr) << c.text;
            EXPECT_EQ(*created, "");
        }
    }
    // The three are greeting plus the two created by look-ups, unknown and r(x.
    EXPECT_EQ(handler.stringVariables.size(), 3u);
}

TEST_F(VariablesTest, SettersReplaceTheValueAndKeepTheCreationOrder)
{
    handler.SetNumericVariable("b", 1.0f);
    handler.SetNumericVariable("a", 2.0f);
    handler.SetNumericVariable("b", 3.0f);
    handler.SetStringVariable("s", "one");
    handler.SetStringVariable("s", "two");
    handler.SetBoolVariable("flag", true);

    using Numeric = std::pair<std::string, float>;
    std::vector<Numeric> entries;
    // entries() lists names in the order they were first set, so setting b again changes its value
    // but keeps it ahead of a.
    for (const auto& [name, value] : handler.numericVariables.entries())
    {
        entries.emplace_back(name, value);
    }
    EXPECT_EQ(entries, (std::vector<Numeric>{{"b", 3.0f}, {"a", 2.0f}}));
    EXPECT_EQ(handler.ReplaceStringVariable("svar(s"), "two");
    EXPECT_TRUE(handler.GetBoolVariable("flag"));
    // An unknown bool reads false and is added to the store, which is why the size is 2.
    EXPECT_FALSE(handler.GetBoolVariable("other"));
    EXPECT_EQ(handler.boolVariables.size(), 2u);
    handler.SetBoolVariable("flag", false);
    EXPECT_FALSE(handler.GetBoolVariable("flag"));
}

// Many names, then the first of them again: the index must still point at the right entries.
TEST_F(VariablesTest, ManyNamesKeepTheirValues)
{
    for (int i = 0; i < 2000; ++i)
    {
        const std::string number = std::to_string(i);
        handler.SetNumericVariable("v" + number, static_cast<float>(i));
    }
    EXPECT_EQ(handler.numericVariables.size(), 2000u);
    EXPECT_EQ(handler.GetNumericValue("v0"), 0.0f);
    EXPECT_EQ(handler.GetNumericValue("v1234"), 1234.0f);
    // The last name set still holds the last position, 1999.
    EXPECT_EQ(handler.numericVariables.entries()[1999].first, "v1999");
}

} // namespace
