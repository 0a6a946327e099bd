#include "FuzzEntries.h"

#include "qsf/Qsf.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

// The game target plays its inputs one after another in one host with the plug-in started
// once; each input must still play as it would as the first game of a process.
namespace
{

using Lines = std::vector<std::string>;

void play(const std::string& script)
{
    fuzz::game(reinterpret_cast<const std::uint8_t*>(script.data()), script.size());
}

Lines shownHints()
{
    Lines hints;
    for (const std::string& line : qsf::Qsf::instance()->getShownEvents().getLines())
    {
        if (line.rfind("[HINT] ", 0) == 0)
        {
            hints.push_back(line);
        }
    }
    return hints;
}

std::string startupTrigger(const std::string& effects)
{
    return "InitNewTrigger(\"Go\", true, false);\nInitConditions();\nAlways();\nInitEffects();\n" + effects;
}

struct LeftBehind
{
    const char* name;
    // Played between two games of the script.
    std::string earlier;
    std::string script;
    Lines hints;
};

// Names the case in test output, not the bytes of the structure.
void PrintTo(const LeftBehind& leftBehind, std::ostream* stream)
{
    *stream << leftBehind.name;
}

class SuccessiveGamesTest : public ::testing::TestWithParam<LeftBehind>
{
};

TEST_P(SuccessiveGamesTest, AGamePlaysAsItWouldFirst)
{
    play(GetParam().script);
    EXPECT_EQ(shownHints(), GetParam().hints);
    play(GetParam().earlier);
    play(GetParam().script);
    EXPECT_EQ(shownHints(), GetParam().hints);
}

std::string caseName(const ::testing::TestParamInfo<LeftBehind>& info)
{
    return info.param.name;
}

INSTANTIATE_TEST_SUITE_P(
    Fuzz, SuccessiveGamesTest,
    ::testing::Values(
        LeftBehind{"GlobalVariable",
                   startupTrigger("SetVariable(\"\xC2\xA7Score\", 5);\n"),
                   startupTrigger("VariableModify(\"\xC2\xA7Score\", \"+\", 1, \"n\");\n"
                                  "ConvertVariableToStringvar(\"n\", \"s\");\nSendHint(svar(s));\n"),
                   {"[HINT] 1"}},
        LeftBehind{"WrittenFile",
                   startupTrigger("CreateJsonRoot(\"t\");\nAddValueToRoot(\"t\", \"v\", \"kept\");\n"
                                  "WriteJson(\"t\", \"kept.json\");\n"),
                   startupTrigger("CreateJsonRoot(\"t\");\nReadJson(\"t\", \"kept.json\");\n"
                                  "GetValueFromJson(\"t\", \"v\", \"v\");\nSendHint(svar(v));\n"),
                   {"[HINT] "}},
        LeftBehind{"RandomNumbers",
                   startupTrigger("SetVariableRandom(1, 1000, \"r\");\n"),
                   startupTrigger("SetVariableRandom(1, 1000, \"r\");\n"
                                  "ConvertVariableToStringvar(\"r\", \"s\");\nSendHint(svar(s));\n"),
                   {"[HINT] 815"}}),
    caseName);

// The other targets make a host of their own; the game target's comes back after them.
TEST(SuccessiveGamesAmongTargets, TheGameTargetPlaysAgainAfterAnotherTarget)
{
    const std::string script = startupTrigger("SendHint(\"again\");\n");
    play(script);
    const std::uint8_t message[] = {0, 1, 2, 3};
    fuzz::scriptMessage(message, sizeof(message));
    play(script);
    EXPECT_EQ(shownHints(), Lines{"[HINT] again"});
}

} // namespace
