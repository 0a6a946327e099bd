/*
 * Tests how getParameter reads one token by index into int, float, uint64, string or bool outside
 * documentation mode. A good token converts, an index outside the token list returns the default
 * silently, and a token that fails to convert returns the default and logs. Each ReadCase bundles
 * tokens, index, default, parameter name, expected result and the exact log lines; checkCases
 * clears the fixture's log before each case so only that case's lines are compared. The expected
 * texts fix the message wording and show the default printed into it.
 */
#include "testing/HostFixture.h"

#include "scenario/runtime/ParameterReader.h"

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace
{

using Tokens = std::vector<std::string>;
using script::uint64;

// index is signed so negative indexes can be tried; expectedLog lists the log lines in order and
// is empty when the read must be silent.
template <typename T> struct ReadCase
{
    std::string label;
    Tokens tokens;
    std::int32_t index;
    T defaultValue;
    std::string name;
    T expected;
    std::vector<std::string> expectedLog;
};

class ParameterReaderTest : public host::testing::HostFixture
{
protected:
    template <typename T> void checkCases(const std::vector<ReadCase<T>>& cases)
    {
        for (const ReadCase<T>& c : cases)
        {
            SCOPED_TRACE(c.label);
            // Cleared per case, or lines from an earlier failing case would fail the comparison
            // below.
            log().clear();
            EXPECT_EQ(script::getParameter<T>(c.tokens, c.index, c.defaultValue, c.name, "description"),
                      c.expected);
            EXPECT_EQ(logTexts(), c.expectedLog);
        }
    }
};

// Largest uint64, 20 digits, which must convert exactly, so the reader cannot go through a 32-bit
// type.
constexpr uint64 ALL_BITS = std::numeric_limits<uint64>::max();

TEST_F(ParameterReaderTest, ConvertsAGoodToken)
{
    // Index 0 is the command name, so index 2 in {"Cmd", "1", "2"} reads "2".
    checkCases<int>({
        {"int", {"Cmd", "42"}, 1, 0, "N", 42, {}},
        {"negative int", {"Cmd", "-7"}, 1, 0, "N", -7, {}},
        {"second argument", {"Cmd", "1", "2"}, 2, 0, "N", 2, {}},
    });
    checkCases<float>({
        {"float", {"Cmd", "1.5"}, 1, 0.f, "F", 1.5f, {}},
        {"float without fraction", {"Cmd", "3"}, 1, 0.f, "F", 3.f, {}},
    });
    checkCases<uint64>(
        {{"uint64 beyond 32 bits", {"Cmd", "18446744073709551615"}, 1, 0, "Id", ALL_BITS, {}}});
    // Text is never converted, so even an empty token is returned instead of the default.
    checkCases<std::string>({
        {"text is returned verbatim", {"Cmd", "svar(Name"}, 1, "x", "S", "svar(Name", {}},
        {"an empty text is a token, not a missing one", {"Cmd", ""}, 1, "no_var", "S", "", {}},
    });
}

// A failure logs the raw token, then a message naming the parameter and the default used. The
// whole token must convert: a fraction, a leading blank and 2147483648, one past the int maximum,
// all fail.
TEST_F(ParameterReaderTest, CastFailureGivesTheDefaultAndTwoLines)
{
    checkCases<int>({
        {"fraction", {"C", "1.5"}, 1, 4, "Count", 4, {"1.5", "Cant cast your property: Count. Using 4."}},
        {"whole token", {"C", " 5"}, 1, 0, "N", 0, {" 5", "Cant cast your property: N. Using 0."}},
        {"big", {"C", "2147483648"}, 1, 3, "N", 3, {"2147483648", "Cant cast your property: N. Using 3."}},
        {"empty, unnamed", {"C", ""}, 1, 2, "", 2, {"", "Cant cast your property: . Using 2."}},
    });
    // The message prints the default as a stream does, not at full precision.
    checkCases<float>({
        {"text", {"C", "abc"}, 1, 0.1f, "Speed", 0.1f, {"abc", "Cant cast your property: Speed. Using 0.1."}},
    });
    // "12x" fails as a whole, so a leading number followed by junk is not accepted.
    checkCases<uint64>({
        {"trailing junk", {"C", "12x"}, 1, 7, "Id", 7, {"12x", "Cant cast your property: Id. Using 7."}},
    });
}

// An index outside 0 to size-1 gives the default with no log: with two tokens, 2 and -1 are both
// outside, and an empty list has no index 0.
TEST_F(ParameterReaderTest, MissingTokenGivesTheDefaultSilently)
{
    const Tokens tokens = {"Cmd", "1"};
    checkCases<int>({
        {"index equal to the size", tokens, 2, 9, "N", 9, {}},
        {"negative index", tokens, -1, 9, "N", 9, {}},
        {"no tokens at all", {}, 0, 9, "N", 9, {}},
    });
    checkCases<float>({{"float", tokens, 5, 2.5f, "F", 2.5f, {}}});
    checkCases<uint64>({{"uint64", tokens, 2, 11, "Id", 11, {}}});
    checkCases<std::string>({{"text", tokens, 2, "no_list", "L", "no_list", {}}});
    checkCases<bool>({{"bool", tokens, 2, true, "B", true, {}}});
}

// Only exactly "true" and "false" convert. A failure logs one line with the name and the token
// between bars, but only for a named parameter: the unnamed capital-T case returns its default
// silently.
TEST_F(ParameterReaderTest, BoolAcceptsOnlyExactTrueAndFalse)
{
    checkCases<bool>({
        {"true", {"Cmd", "true"}, 1, false, "Show", true, {}},
        {"false", {"Cmd", "false"}, 1, true, "Show", false, {}},
        {"capital T, named",
         {"Cmd", "True"},
         1,
         false,
         "Show",
         false,
         {"Boolvalue: Show cant be read.|True|"}},
        {"capital T, unnamed", {"Cmd", "True"}, 1, true, "", true, {}},
        {"digit", {"Cmd", "1"}, 1, false, "Loop", false, {"Boolvalue: Loop cant be read.|1|"}},
        {"trailing blank",
         {"Cmd", "true "},
         1,
         false,
         "Loop",
         false,
         {"Boolvalue: Loop cant be read.|true |"}},
        {"empty token", {"Cmd", ""}, 1, true, "Loop", true, {"Boolvalue: Loop cant be read.||"}},
    });
}

// Two failures give three lines, two from the int and one from the bool, and each must be at info
// severity.
TEST_F(ParameterReaderTest, FailureLinesAreInfo)
{
    script::getParameter<int>({"Cmd", "x"}, 1, 0, "N", "");
    script::getParameter<bool>({"Cmd", "x"}, 1, false, "B", "");
    ASSERT_EQ(log().getLines().size(), 3u);
    for (const auto& line : log().getLines())
    {
        EXPECT_EQ(line.severity, qsf::LOG_INFO) << line.text;
    }
}

} // namespace
