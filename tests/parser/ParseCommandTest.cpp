/*
 * Tests ParseCommand, which turns one line into the command name followed by its arguments, and
 * SplitArguments. Valid cases go through checkValid, which clears the log per case and requires
 * both the exact tokens and an empty log. Invalid lines must yield no tokens and exactly one
 * info-level line quoting the line. Whitespace-only lines yield no tokens and no log.
 */
#include "ParserFixture.h"

#include <string>
#include <vector>

namespace
{

using parser_testing::ParserFixture;
using Tokens = std::vector<std::string>;

struct CommandCase
{
    std::string label;
    std::string line;
    Tokens expected;
};

class ParseCommandTest : public ParserFixture
{
protected:
    // Runs each case under its label, so a failure names the case that broke.
    void checkValid(const std::vector<CommandCase>& cases)
    {
        for (const CommandCase& c : cases)
        {
            SCOPED_TRACE(c.label);
            log().clear();
            EXPECT_EQ(parser.ParseCommand(c.line), c.expected);
            EXPECT_EQ(logTexts(), std::vector<std::string>{});
        }
    }
};

TEST_F(ParseCommandTest, SplitsNameAndArguments)
{
    // A leading ! stays in the name token, and blanks of any kind, including vertical tab, form
    // feed, carriage return and line feed, are dropped around every element.
    checkValid({
        {"no arguments", "InitEffects();", {"InitEffects"}},
        {"bare words", "SetVariable(speed,1.5,2);", {"SetVariable", "speed", "1.5", "2"}},
        {"quoted text keeps its blanks", "Cmd(\"Fire 1\", true);", {"Cmd", "Fire 1", "true"}},
        {"comma inside quotes stays", "Cmd(\"a, b\",c);", {"Cmd", "a, b", "c"}},
        {"punctuation inside quotes", "Cmd(\"-1\",\"x(y): z/w+\");", {"Cmd", "-1", "x(y): z/w+"}},
        {"leading negation belongs to the name", "!IsDayTime();", {"!IsDayTime"}},
        {"white space around every element", "  Cmd ( 1 , \"a\" ) ;  ", {"Cmd", "1", "a"}},
        {"other white space", "Cmd(\v1\f,\r2);\n", {"Cmd", "1", "2"}},
    });
}

TEST_F(ParseCommandTest, DropsWhiteSpaceInsideNamesAndBareWords)
{
    // Blanks inside names, bare words and numbers are removed; only quoted text keeps them,
    // leading and trailing ones included.
    checkValid({
        {"name and bare word", "Set Variable(my var, 2);", {"SetVariable", "myvar", "2"}},
        {"number", "Cmd(1 000);", {"Cmd", "1000"}},
        {"only quotes keep it", "Cmd(a b, \" a b \");", {"Cmd", "ab", " a b "}},
    });
}

TEST_F(ParseCommandTest, EmptyQuotedArguments)
{
    // An empty quoted argument is kept unless it is the last one, matching how SplitArguments
    // drops only a trailing empty token.
    checkValid({
        {"alone gives no argument", "Cmd(\"\");", {"Cmd"}},
        {"first of two is kept", "Cmd(\"\",1);", {"Cmd", "", "1"}},
        {"last is dropped", "Cmd(1,\"\");", {"Cmd", "1"}},
        {"in the middle is kept", "Cmd(1,\"\",2);", {"Cmd", "1", "", "2"}},
    });
}

TEST_F(ParseCommandTest, VariableReferences)
{
    // The token keeps svar( but loses the reference's closing parenthesis. Blanks inside a
    // reference are removed as elsewhere, bare words that merely start with similar letters stay
    // plain words, and a quoted reference keeps both parentheses.
    checkValid({
        {"loses its closing parenthesis", "Cmd(svar(count));", {"Cmd", "svar(count"}},
        {"followed by more", "Cmd(svar(count),1);", {"Cmd", "svar(count", "1"}},
        {"blanks inside the keyword", "Cmd(s v a r ( my count ) );", {"Cmd", "svar(mycount"}},
        {"s v a r prefix of a bare word", "Cmd(sva_x,svarx,speed);", {"Cmd", "sva_x", "svarx", "speed"}},
        {"quoted reference is plain text", "Cmd(\"svar(count)\");", {"Cmd", "svar(count)"}},
    });
}

TEST_F(ParseCommandTest, SectionSignInEitherEncoding)
{
    checkValid({
        {"Windows-1252",
         "Cmd(a\xA7"
         "b);",
         {"Cmd", "a\xA7"
                 "b"}},
        {"UTF-8",
         "Cmd(\xC2\xA7"
         "count);",
         {"Cmd", "\xC2\xA7"
                 "count"}},
        {"in a reference", "Cmd(svar(\xA7x));", {"Cmd", "svar(\xA7x"}},
    });
}

TEST_F(ParseCommandTest, InvalidLinesAreLoggedAndGiveNoTokens)
{
    const std::vector<std::string> lines{
        "Cmd(-1);",         // "-" only inside quotes
        "Cmd(1,,2);",       // empty argument
        "Cmd(1,);",         // comma before ")"
        "Cmd(1); x",        // text after ";"
        "Cmd(1);;",         // a second ";"
        "Cmd(1)",           // no ";"
        "Cmd 1;",           // no parentheses
        "(1);",             // no name
        "Cmd(\"open);",     // quote not closed
        "Cmd(\"a\"b);",     // text glued to a quote
        "Cmd(svar(count);", // reference not closed
        "Cmd(svar());",     // reference without a name
        "Cmd(a+b);",        // punctuation outside quotes
        "Cmd(12:30);",      // punctuation outside quotes
        "\xEF\xBB\xBF"
        "Cmd();", // byte-order mark in front
    };
    for (const std::string& line : lines)
    {
        SCOPED_TRACE(line);
        log().clear();
        EXPECT_EQ(parser.ParseCommand(line), Tokens{});
        EXPECT_EQ(logTexts(), std::vector<std::string>{"Command is invalid: " + line});
        // Invalid commands are logged at info severity, not as errors.
        EXPECT_EQ(log().getLines().at(0).severity, qsf::LOG_INFO);
    }
}

TEST_F(ParseCommandTest, WhiteSpaceOnlyIsNeitherACommandNorLogged)
{
    // Blank-only lines are neither parsed nor logged, so blank lines in a file add nothing to the
    // log.
    for (const std::string line : {" ", "   ", " \v\f "})
    {
        EXPECT_EQ(parser.ParseCommand(line), Tokens{});
    }
    EXPECT_EQ(logTexts(), std::vector<std::string>{});
}

TEST_F(ParseCommandTest, SplitArgumentsKeepsEmptyTokensExceptTheLast)
{
    // Commas inside quotes do not split, quotes are removed, and only a trailing empty token is
    // dropped, so empty input gives no tokens.
    EXPECT_EQ(parser.SplitArguments("a,,b"), (Tokens{"a", "", "b"}));
    EXPECT_EQ(parser.SplitArguments("a,"), Tokens{"a"});
    EXPECT_EQ(parser.SplitArguments("\"x,y\",\"\""), Tokens{"x,y"});
    EXPECT_EQ(parser.SplitArguments(""), Tokens{});
}

} // namespace
