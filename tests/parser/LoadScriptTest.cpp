/*
 * Exercises whole-file loading. Each case writes script text to a temporary file through the
 * fixture, loads it under a base path, and compares two things against expected strings: the
 * fixture's text dump of triggers, conditions, effects and blocks, and the captured log. Only
 * CondA to CondC and EffA to EffC become recorded objects; other names are built in or reported as
 * unknown. The live counters of those recorded objects show whether dropped lines and destroyed
 * scripts free what they built. The parser singleton case resets the global pointer itself, so it
 * is null again afterwards.
 */
#include "ParserFixture.h"

#include "qsf/base/StringHash.h"
#include "scenario/runtime/BuiltInEffects.h"
#include "scenario/runtime/ConditionalBlock.h"

#include "file/ContentFile.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace
{

using parser_testing::ParserFixture;
using parser_testing::RecordedCondition;
using parser_testing::RecordedEffect;

// Adds nothing to the fixture; it only gives these cases their own test-suite name.
class LoadScriptTest : public ParserFixture
{
};

// One file with every keyword, as an author lays it out.
const std::string FIRE_STATION = "$ Fire station\n"
                                 "InitNewTrigger(\"Fire 1\", true, false, MP_GUI_Sync);\n"
                                 "{\n"
                                 "\tInitConditions(3);\n"
                                 "\t\tCondA(1);\n"
                                 "\t\t!CondC();\n"
                                 "\tInitEffects();\n"
                                 "\t\tEffA(\"hello, world\", svar(count));\n"
                                 "\t\tIf();\n"
                                 "\t\t\tCondB(svar(\xA7"
                                 "alarm));\n"
                                 "\t\tThen();\n"
                                 "\t\t\tEffB(1);\n"
                                 "\t\tElse();\n"
                                 "\t\t\tEffB(2);\n"
                                 "\t\tThenEnd();\n"
                                 "\t\tEffC();\n"
                                 "\t$ after the block\n"
                                 "}\n"
                                 "\n"
                                 "InitNewTrigger(Cleanup, false, true, MP_Run_Independend);\n"
                                 "InitConditions(1);\n"
                                 "\tAlways();\n"
                                 "InitNegativEffects();\n"
                                 "\tSendHint(\"{Done}\");\n"
                                 "\tIf();\n"
                                 "\tThenEnd();\n"
                                 "\tIf();\n"
                                 "\t\t!CondA();\n"
                                 "\tThen();\n"
                                 "\t\tEffA();\n"
                                 "\tThenEnd();\n";

// Expected dump of FIRE_STATION. Required is 2, not 3, because only two conditions follow
// InitConditions(3), and Always() adds no condition, so Cleanup requires 0. MP_GUI_Sync shows as
// mode 1 and MP_Run_Independend as 2. The svar argument loses its closing parenthesis, the braces
// around Done vanish, and the line with $ is skipped. Each If becomes a UseConditionalBlock effect
// holding the trigger index and the block index, while the block is listed after the effects.
// Cleanup's empty If still takes block 0, so its second If is block 1.
const std::string FIRE_STATION_PARSED =
    "trigger [Fire 1] global [Mod/fire.txt/Fire 1] active 1 looped 0 mode 1 required 2\n"
    "  condition CondA [CondA][1]\n"
    "  condition CondC negated [CondC]\n"
    "  effect EffA [EffA][hello, world][svar(count]\n"
    "  effect UseConditionalBlock trigger 0 block 0\n"
    "  effect EffC [EffC]\n"
    "  block\n"
    "    if condition CondB [CondB][svar(\xA7"
    "alarm]\n"
    "    then effect EffB [EffB][1]\n"
    "    else effect EffB [EffB][2]\n"
    "trigger [Cleanup] global [Mod/fire.txt/Cleanup] active 0 looped 1 mode 2 required 0\n"
    "  effect SendHint [Done]\n"
    "  effect UseConditionalBlock trigger 1 block 0\n"
    "  effect UseConditionalBlock trigger 1 block 1\n"
    "  block\n"
    "  block\n"
    "    if condition CondA negated [CondA]\n"
    "    then effect EffA [EffA]\n";

TEST_F(LoadScriptTest, ParsesAScriptEndToEnd)
{
    // Global names join the base and the trigger name with a slash, e.g. Mod/fire.txt/Fire 1.
    const auto script = parseText(FIRE_STATION, "Mod/fire.txt");
    EXPECT_EQ(describe(*script), FIRE_STATION_PARSED);
    // A well-formed file logs nothing at any severity.
    EXPECT_EQ(logTexts(), std::vector<std::string>{});

    const script::Trigger& fire = script->triggers.at(0);
    // The global hash is the StringHash of the joined global name, not of the trigger name alone.
    EXPECT_EQ(fire.globalHash, qsf::StringHash("Mod/fire.txt/Fire 1").getHash());
    EXPECT_EQ(script->triggers.at(1).globalHash, qsf::StringHash("Mod/fire.txt/Cleanup").getHash());
    // The runtime fields keep their defaults until the script starts.
    EXPECT_TRUE(fire.active);
    // Cleanup was declared looped, yet looped is false here, so the declaration reaches only
    // initiallyLooped.
    EXPECT_FALSE(script->triggers.at(1).looped);
}

TEST_F(LoadScriptTest, WindowsLineEndsParseAsLinuxOnes)
{
    // The appended whitespace-only line must be ignored silently, while the invalid EffA(-1) gives
    // the one log line checked below.
    const std::string lineFeedOnly = FIRE_STATION + "   \nEffA(-1);\n";
    std::string windows;
    for (const char c : lineFeedOnly)
    {
        // Inserts a carriage return before every line feed, turning each line end into CR LF; the
        // dump must still match the line-feed parse exactly.
        if (c == '\n')
        {
            windows += '\r';
        }
        windows += c;
    }
    const auto script = parseText(windows, "Mod/fire.txt");
    EXPECT_EQ(describe(*script), FIRE_STATION_PARSED);
    // The message quotes the line without its carriage return.
    EXPECT_EQ(logTexts(), std::vector<std::string>{"Command is invalid: EffA(-1);"});
}

TEST_F(LoadScriptTest, InitNewTriggerParameters)
{
    // Each case is one line parsed under base B, with its expected dump and expected log lines.
    struct Case
    {
        std::string line;
        std::string expected;
        std::vector<std::string> log;
    };
    // An empty or missing name yields Trigger_1. MP_Trigger_Runs_On_Hostside and MP_Everywhere
    // give mode 0, the same as no mode at all. Words other than true or false, including False
    // with a capital, log that the flag can't be read and keep the default, so active stays 1 and
    // looped 0. A leading ! on InitNewTrigger is ignored.
    const std::vector<Case> cases{
        {"InitNewTrigger();",
         "trigger [Trigger_1] global [B/Trigger_1] active 1 looped 0 mode 0 required 0\n",
         {}},
        {"InitNewTrigger(\"\");",
         "trigger [Trigger_1] global [B/Trigger_1] active 1 looped 0 mode 0 required 0\n",
         {}},
        {"InitNewTrigger(T, false, true, MP_GUI_Sync);",
         "trigger [T] global [B/T] active 0 looped 1 mode 1 required 0\n",
         {}},
        {"InitNewTrigger(T, true, false, MP_Run_Independend);",
         "trigger [T] global [B/T] active 1 looped 0 mode 2 required 0\n",
         {}},
        {"InitNewTrigger(T, true, false, MP_Trigger_Runs_On_Hostside);",
         "trigger [T] global [B/T] active 1 looped 0 mode 0 required 0\n",
         {}},
        {"InitNewTrigger(T, true, false, MP_Everywhere);",
         "trigger [T] global [B/T] active 1 looped 0 mode 0 required 0\n",
         {}},
        {"InitNewTrigger(T, yes, False);",
         "trigger [T] global [B/T] active 1 looped 0 mode 0 required 0\n",
         {"Boolvalue: Active cant be read.|yes|", "Boolvalue: Looped cant be read.|False|"}},
        {"!InitNewTrigger(\"Section \xA7\");",
         "trigger [Section \xA7] global [B/Section \xA7] active 1 looped 0 mode 0 required 0\n",
         {}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.line);
        // The log gathers lines across loop passes, so each case starts from an empty log.
        log().clear();
        EXPECT_EQ(describe(*parseText(c.line + "\n", "B")), c.expected);
        EXPECT_EQ(logTexts(), c.log);
    }
}

TEST_F(LoadScriptTest, TriggersWithoutNamesShareTheGlobalNameAndHash)
{
    // Both triggers are unnamed and the base is empty, so each expects /Trigger_1: default names
    // do not count up per trigger and keep the slash even with no base.
    const auto script = parseText("InitNewTrigger();\nInitNewTrigger();\n", "");
    ASSERT_EQ(script->triggers.size(), 2u);
    for (const script::Trigger& trigger : script->triggers)
    {
        EXPECT_EQ(trigger.globalName, "/Trigger_1");
        EXPECT_EQ(trigger.globalHash, qsf::StringHash("/Trigger_1").getHash());
    }
}

TEST_F(LoadScriptTest, RequiredConditionCountIsCompletedAtTheEnd)
{
    struct Case
    {
        std::string body;
        std::int32_t expected;
    };
    const std::string two = "CondA();\nCondB();\n";
    // InitConditions(n) is capped at the number of conditions that follow: 3 with two conditions
    // gives 2, and 1 gives 1. A missing, empty, zero or negative count makes every condition
    // required. Always() adds no condition, so the count drops to 0 whatever was asked, and with
    // no conditions at all it is 0 too. Without InitConditions the trigger is already in condition
    // mode. A second InitConditions() leaves the earlier count of 1 in place.
    const std::vector<Case> cases{
        {"InitConditions(3);\n" + two, 2},
        {"InitConditions(1);\n" + two, 1},
        {"InitConditions();\n" + two, 2},
        {"InitConditions(\"\");\n" + two, 2},
        {"InitConditions(0);\n" + two, 2},
        {"InitConditions(\"-5\");\n" + two, 2},
        {"InitConditions(1);\nAlways();\n", 0},
        {"InitConditions(1);\n!Always();\n", 0},
        {"InitConditions(2);\n", 0},
        {"$ condition mode is where a trigger starts\n" + two, 2},
        {"InitConditions(1);\nInitConditions();\n" + two, 1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.body);
        const auto script = parseText("InitNewTrigger();\n" + c.body);
        EXPECT_EQ(script->triggers.at(0).requiredConditionCount, c.expected);
    }
}

TEST_F(LoadScriptTest, UnreadableCountKeepsAllConditionsRequired)
{
    // two is no number, so the count is treated like the -1 the log reports, and both conditions
    // become required.
    const auto script = parseText("InitNewTrigger();\nInitConditions(two);\nCondA();\nCondB();\n");
    EXPECT_EQ(script->triggers.at(0).requiredConditionCount, 2);
    // The unreadable text is logged first, then the cast failure; the parentheses keep the braced
    // list from splitting the macro's arguments.
    EXPECT_EQ(logTexts(), (std::vector<std::string>{"two", "Cant cast your property: . Using -1."}));
}

TEST_F(LoadScriptTest, NegationAppliesToConditionsOnly)
{
    // Only one ! is stripped: !!CondC is looked up as !CondC and reported as not found. A ! on
    // InitEffects still switches to effects, and the recorded tokens of !EffA start with EffA,
    // without the !.
    const auto script = parseText("InitNewTrigger();\n"
                                  "!CondA();\n"
                                  "!!CondC();\n"
                                  "!InitEffects();\n"
                                  "!EffA(x);\n");
    EXPECT_EQ(describe(*script),
              "trigger [Trigger_1] global [Mod/scripts/test.txt/Trigger_1] active 1 looped 0 "
              "mode 0 required 1\n"
              "  condition CondA negated [CondA]\n"
              "  effect EffA [EffA][x]\n");
    EXPECT_EQ(logTexts(), std::vector<std::string>{"[MS] Error: Condition !CondC was not found"});
}

TEST_F(LoadScriptTest, BlockWordsOutsideABlockAreUnknownNames)
{
    // Then before InitEffects is read as a condition name and ThenEnd in effect mode as an effect
    // name, and each is logged as unknown. Else outside a block logs nothing and leaves EffA a
    // trigger effect. The last If is never closed, yet its block and the EffB after Then are kept
    // at the end of the file.
    const auto script = parseText("InitNewTrigger();\n"
                                  "Then();\n"
                                  "InitEffects();\n"
                                  "ThenEnd();\n"
                                  "Else();\n"
                                  "EffA();\n"
                                  "If();\n"
                                  "Then();\n"
                                  "EffB();\n");
    EXPECT_EQ(describe(*script),
              "trigger [Trigger_1] global [Mod/scripts/test.txt/Trigger_1] active 1 looped 0 "
              "mode 0 required 0\n"
              "  effect EffA [EffA]\n"
              "  effect UseConditionalBlock trigger 0 block 0\n"
              "  block\n"
              "    then effect EffB [EffB]\n");
    EXPECT_EQ(logTexts(), (std::vector<std::string>{"[MS] Error: Condition Then was not found",
                                                    "Effect of type: ThenEnd can't be found."}));
}

TEST_F(LoadScriptTest, ANewTriggerClosesAnOpenBlock)
{
    // The open block gets only CondA: InitNewTrigger(B) ends it, and parsing stays on effects, so
    // EffA becomes B's effect without InitEffects.
    const auto script = parseText("InitNewTrigger(A);\nInitEffects();\nIf();\nCondA();\nThen();\n"
                                  "InitNewTrigger(B);\nEffA();\n");
    EXPECT_EQ(describe(*script), "trigger [A] global [Mod/scripts/test.txt/A] active 1 looped 0 mode 0 "
                                 "required 0\n"
                                 "  effect UseConditionalBlock trigger 0 block 0\n"
                                 "  block\n"
                                 "    if condition CondA [CondA]\n"
                                 "trigger [B] global [Mod/scripts/test.txt/B] active 1 looped 0 mode 0 "
                                 "required 0\n"
                                 "  effect EffA [EffA]\n");
}

TEST_F(LoadScriptTest, CommentsAndLayoutCharacters)
{
    // Any line holding $ is skipped whole, even when the $ follows a command or sits inside
    // quotes, so neither EffA appears and nothing is logged. Tabs and braces are removed even
    // inside quoted text, giving abc. Lines of only blanks or braces are ignored.
    const auto script = parseText("$ whole line\n"
                                  "InitNewTrigger();\n"
                                  "InitEffects();\n"
                                  "EffA(1); $ after a command\n"
                                  "EffA(\"costs $5\");\n"
                                  "EffB(\"a\tb{c}\");\n"
                                  "  \n"
                                  "\t{ }\n");
    EXPECT_EQ(describe(*script),
              "trigger [Trigger_1] global [Mod/scripts/test.txt/Trigger_1] active 1 looped 0 "
              "mode 0 required 0\n"
              "  effect EffB [EffB][abc]\n");
    EXPECT_EQ(logTexts(), std::vector<std::string>{});
}

TEST_F(LoadScriptTest, InvalidLinesAreSkippedAndLoadingGoesOn)
{
    // A minus outside quotes invalidates EffA(-1) alone; the quoted -1 is accepted and loading
    // continues with the next line.
    const auto script = parseText("InitNewTrigger();\nInitEffects();\nEffA(-1);\nEffB(\"-1\");\n");
    EXPECT_EQ(describe(*script),
              "trigger [Trigger_1] global [Mod/scripts/test.txt/Trigger_1] active 1 looped 0 "
              "mode 0 required 0\n"
              "  effect EffB [EffB][-1]\n");
    EXPECT_EQ(logTexts(), std::vector<std::string>{"Command is invalid: EffA(-1);"});
}

TEST_F(LoadScriptTest, ByteOrderMarkMakesTheFirstLineInvalid)
{
    const std::string bom = "\xEF\xBB\xBF";
    // The byte-order mark is not stripped, so the first line fails the command check and only
    // trigger B survives.
    const auto script = parseText(bom + "InitNewTrigger(A);\nInitNewTrigger(B);\n");
    ASSERT_EQ(script->triggers.size(), 1u);
    EXPECT_EQ(script->triggers[0].name, "B");
    EXPECT_EQ(logTexts(), std::vector<std::string>{"Command is invalid: " + bom + "InitNewTrigger(A);"});

    log().clear();
    // A comment on the first line is skipped whole, mark and all, so nothing is logged and the one
    // trigger below is kept.
    EXPECT_EQ(parseText(bom + "$ comment\nInitNewTrigger(A);\n")->triggers.size(), 1u);
    EXPECT_EQ(logTexts(), std::vector<std::string>{});
}

// Nothing but the missing trigger is reported: before InitEffects a real effect would
// otherwise be called an unknown condition.
// Before the first trigger, every line logs that it has no trigger. Conditions, effects,
// InitConditions and If are dropped with it; InitEffects, InitNegativEffects and Else still
// switch the file's parse mode, so a stray InitEffects makes the first trigger's lines effects.
TEST_F(LoadScriptTest, LinesBeforeTheFirstTriggerAreDropped)
{
    // Dump of the bare unnamed trigger that each case creates.
    const std::string header = "trigger [Trigger_1] global [Mod/scripts/test.txt/Trigger_1] active 1 "
                               "looped 0 mode 0 required 0\n";
    const std::string prefix = "Command has no trigger, InitNewTrigger must come first: ";
    struct Case
    {
        std::string text;
        std::string parsed;
        std::vector<std::string> logged;
        int liveEffects;
    };
    // Each row gives the text, its expected dump, its logged lines and how many recorded effects
    // stay alive while the script exists. The logged copy of EffA(\t1) has lost its tab, and
    // Unknown() gets the no-trigger message rather than an unknown-name one.
    const std::vector<Case> cases{
        {"SendHint(\"Harbour\");\nCondA(1);\nInitConditions(2);\nIf();\nInitEffects();\nEffA(\t1);\n"
         "Unknown();\nInitNewTrigger();\nEffB();\n",
         header + "  effect EffB [EffB]\n",
         {prefix + "SendHint(\"Harbour\");", prefix + "CondA(1);", prefix + "InitConditions(2);",
          prefix + "If();", prefix + "InitEffects();", prefix + "EffA(1);", prefix + "Unknown();"},
         1},
        {"InitNegativEffects();\nInitNewTrigger();\nEffB();\n",
         header + "  effect EffB [EffB]\n",
         {prefix + "InitNegativEffects();"},
         1},
        {"Else();\nInitNewTrigger();\nCondA();\n",
         "trigger [Trigger_1] global [Mod/scripts/test.txt/Trigger_1] active 1 looped 0 mode 0 required 1\n"
         "  condition CondA [CondA]\n",
         {prefix + "Else();"},
         0},
        // The trigger's own InitConditions switches back, as anywhere in a file.
        {"InitEffects();\nInitNewTrigger();\nInitConditions();\nCondA();\n",
         "trigger [Trigger_1] global [Mod/scripts/test.txt/Trigger_1] active 1 looped 0 mode 0 required 1\n"
         "  condition CondA [CondA]\n",
         {prefix + "InitEffects();"},
         0},
    };
    for (const Case& row : cases)
    {
        SCOPED_TRACE(row.text);
        log().clear();
        {
            const auto script = parseText(row.text);
            EXPECT_EQ(describe(*script), row.parsed);
            EXPECT_EQ(logTexts(), row.logged);
            // Every line of this kind is logged at error severity, unlike the info-level
            // invalid-command lines.
            EXPECT_EQ(linesAt(qsf::LOG_ERROR).size(), row.logged.size());
            // The only condition that may live is the one kept by the trigger; the dropped CondA
            // must already be gone.
            EXPECT_EQ(RecordedCondition::live, row.parsed.find("condition") == std::string::npos ? 0 : 1);
            EXPECT_EQ(RecordedEffect::live, row.liveEffects);
        }
        // With the script destroyed, no recorded object remains, so the script freed every
        // condition and effect it kept.
        EXPECT_EQ(RecordedEffect::live, 0);
        EXPECT_EQ(RecordedCondition::live, 0);
    }
}

// Long files are read in pieces: no line may be lost or cut where one piece ends,
// and a last line without a line feed still counts.
TEST_F(LoadScriptTest, EveryLineOfALongFileIsRead)
{
    constexpr int TRIGGERS = 5000;
    std::string content;
    for (int i = 0; i < TRIGGERS; ++i)
    {
        content += "InitNewTrigger(T" + std::to_string(i) + ");\n";
    }
    // The last line has no line feed, yet it must still become a trigger.
    content += "InitNewTrigger(Last);";
    // Lines for T0 to T9 take 20 bytes and lines for T1000 to T4999 take 23, about 113,900 bytes
    // in all; the check keeps the case long if the line format changes.
    ASSERT_GT(content.size(), 100000u);

    const auto script = parseText(content);
    // 5000 numbered triggers plus Last.
    ASSERT_EQ(script->triggers.size(), static_cast<std::size_t>(TRIGGERS + 1));
    for (int i = 0; i < TRIGGERS; ++i)
    {
        const std::string number = std::to_string(i);
        ASSERT_EQ(script->triggers[static_cast<std::size_t>(i)].name, "T" + number);
    }
    EXPECT_EQ(script->triggers.back().name, "Last");
    EXPECT_EQ(logTexts(), std::vector<std::string>{});
}

TEST_F(LoadScriptTest, AFileThatCannotBeOpenedGivesTheEmptyScript)
{
    // Neither a missing file nor a folder can be read as a script.
    for (const std::string& path : {(temporaryFolder() / "missing.txt").string(), temporaryFolder().string()})
    {
        SCOPED_TRACE(path);
        const std::unique_ptr<script::Script> script(parser.LoadScript(path, "Mod"));
        // Failure gives an empty script, never nullptr, with zero time and no log line.
        ASSERT_NE(script, nullptr);
        EXPECT_TRUE(script->triggers.empty());
        EXPECT_EQ(script->time, qsf::Time::ZERO);
    }
    EXPECT_EQ(logTexts(), std::vector<std::string>{});
}

// A script that grows beyond the size limit after its size was judged is refused whole, like a
// GUI document or a JSON file of that size, and never run cut where the reading stopped.
TEST_F(LoadScriptTest, AScriptThatGrowsBeyondTheLimitOnceOpenedIsRefusedWhole)
{
    const std::string path = writeFile("InitNewTrigger(T);\nInitConditions();\nCondA(1);\n");
    std::string error;
    // Opening first lets the size check pass on the short file.
    std::optional<vellumrun::file::ContentFile> file = vellumrun::file::ContentFile::open(path, error);
    ASSERT_TRUE(file) << error;
    // The file then grows to one byte past the limit behind the open handle.
    std::filesystem::resize_file(path, vellumrun::file::MAX_CONTENT_FILE_BYTES + 1);

    // parseScriptFile reads from the already opened file rather than opening the path again.
    const std::unique_ptr<script::Script> script(script::parseScriptFile(*file, path, "Mod"));
    EXPECT_TRUE(script->triggers.empty());
    // The single error line names the path and the limit.
    EXPECT_EQ(linesAt(qsf::LOG_ERROR), std::vector<std::string>{path + ": larger than 67108864 bytes"});
    // No CondA record outlives the refused load.
    EXPECT_EQ(RecordedCondition::live, 0);
}

TEST_F(LoadScriptTest, CreateInstanceKeepsTheFirstParser)
{
    // No parser may exist yet, or the first call would not be tested.
    ASSERT_EQ(script::gScriptFileParser, nullptr);
    script::ScriptFileParser::CreateInstance();
    script::ScriptFileParser* first = script::gScriptFileParser;
    ASSERT_NE(first, nullptr);
    // A second call must leave the same object in the global pointer.
    script::ScriptFileParser::CreateInstance();
    EXPECT_EQ(script::gScriptFileParser, first);
    // Deleting the parser and clearing the global restores the null state that the assertion above
    // expects in later tests.
    delete first;
    script::gScriptFileParser = nullptr;
}

} // namespace
