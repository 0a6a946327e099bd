/*
 * Tests the StartScenario and StopScenario effects, which a controller script listed for
 * GAME_STARTUP uses to start and stop other script files. scriptText turns trigger descriptions
 * into script source. The fixture's play writes MapScript.json with the controller listed first,
 * writes every script, mounts, switches the host to game mode and builds the manager, and
 * tickFrames then drives the scripts' job. Checks read which records hold a handler, what the log
 * holds, and how parses are shared or put off. Tests that loop over cases call destroyManager
 * before each play, so every case gets a new manager.
 */
#include "manager/ManagerFixture.h"

#include "scenario/runtime/MapScriptManager.h"
#include "scenario/runtime/ScenarioHandler.h"
#include "scenario/runtime/Script.h"
#include "scenario/runtime/UpdateBudget.h"
#include "scenario/runtime/UpdateStart.h"

#include "em5/job/Jobs.h"

#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

namespace
{

using manager_testing::entry;
using manager_testing::mapScriptJson;

// One trigger per entry: name, looped, condition, effects.
struct TriggerText
{
    std::string name;
    // Becomes the third argument of InitNewTrigger; the second argument is always written as true.
    bool looped;
    // A single condition call; scriptText appends the terminating semicolon.
    std::string condition;
    std::vector<std::string> effects;
};

// Each trigger becomes InitNewTrigger, InitConditions, its condition, InitEffects and then one
// line per effect, each ending in ";\n". For example, {"A", false, "Always()", {"X()"}} gives
// InitNewTrigger("A", true, false); InitConditions(); Always(); InitEffects(); X(); on five lines.
// An empty list gives an empty string.
std::string scriptText(const std::vector<TriggerText>& triggers)
{
    std::string text;
    for (const TriggerText& trigger : triggers)
    {
        text += "InitNewTrigger(\"" + trigger.name + "\", true, " + (trigger.looped ? "true" : "false") +
                ");\nInitConditions();\n" + trigger.condition + ";\nInitEffects();\n";
        for (const std::string& effect : trigger.effects)
        {
            text += effect + ";\n";
        }
    }
    return text;
}

// Wraps text in double quotes so it can be passed as a string argument in script source.
std::string quoted(const std::string& text)
{
    return "\"" + text + "\"";
}

// A game whose GAME_STARTUP script is the controller; other scripts lie beside it.
class ScriptControlEffectsTest : public manager_testing::ManagerFixture
{
protected:
    // Full path of a file in the demo mod's x64/vellumrun folder, which is the form the expected
    // values of runningPaths are compared against.
    std::string scriptPath(const std::string& file)
    {
        return (modFolder("demo") / "x64" / "vellumrun" / file).string();
    }

    // `listed` are entries of MapScript.json beside the controller's.
    void play(const std::vector<TriggerText>& controller,
              const std::vector<std::pair<std::string, std::vector<TriggerText>>>& others,
              std::vector<std::string> listed = {})
    {
        // The controller goes in front, so records()[0] is always the controller and tests can
        // index the records that follow it.
        listed.insert(listed.begin(), entry("Controller", "controller.txt", "GAME_STARTUP"));
        writeMapScriptJson("demo", mapScriptJson(listed));
        writeScript("demo", "controller.txt", scriptText(controller));
        for (const auto& [file, triggers] : others)
        {
            writeScript("demo", file, scriptText(triggers));
        }
        mount();
        host().setMode(qsf::HostMode::GAME);
        // The manager is built only after the files are written and mounted, so it reads the
        // finished MapScript.json.
        buildManager();
    }

    // Each frame advances the REALTIME_GUI_DEBUG job by 100 ms, so twelve frames cover 1.2 seconds
    // of the scripts' time.
    void tickFrames(int frames)
    {
        for (int frame = 0; frame < frames; ++frame)
        {
            tick(em5::Jobs::REALTIME_GUI_DEBUG, qsf::Time::fromMilliseconds(100));
        }
    }

    // Only records with a handler count as running, and they are kept in record order; a listed
    // TEMPORARY entry that nothing has started is left out.
    std::vector<std::string> runningPaths()
    {
        std::vector<std::string> paths;
        for (const script::MapScript* record : records())
        {
            if (record->handler != nullptr)
            {
                paths.push_back(record->fullPath);
            }
        }
        return paths;
    }
};

// The worker loops on Always(), so it logs once for each tick it runs. After the Stop trigger
// fires, its record is removed entirely rather than just losing its handler.
TEST_F(ScriptControlEffectsTest, AScriptStartsAnotherAndStopsExactlyTheScriptsStartedFromThatPath)
{
    const std::string worker = scriptPath("worker.txt");
    play({{"Start", false, "Always()", {"StartScenario(" + quoted(worker) + ")"}},
          {"Stop", false, "Timer(0.5)", {"StopScenario(" + quoted(worker) + ")"}}},
         {{"worker.txt", {{"Work", true, "Always()", {"DoLogEntry(\"INFO\", \"working\")"}}}}});

    tickFrames(2);
    EXPECT_EQ(runningPaths(), (std::vector<std::string>{scriptPath("controller.txt"), worker}));
    // The last record is the worker that StartScenario created, and it is marked TEMPORARY.
    EXPECT_EQ(records().back()->mode, script::TEMPORARY);
    EXPECT_EQ(countLogLines("working"), 1u);

    tickFrames(10);
    const std::size_t worked = countLogLines("working");
    EXPECT_GE(worked, 2u);
    EXPECT_EQ(runningPaths(), std::vector<std::string>{scriptPath("controller.txt")});
    EXPECT_EQ(records().size(), 1u);
    tickFrames(3);
    EXPECT_EQ(countLogLines("working"), worked);
}

// A script that StartScenario started is found under any spelling of its file, and runs once
// however its path is spelt; a script of MapScript.json (here the controller) only under its full
// path as written.
TEST_F(ScriptControlEffectsTest, OtherSpellingsOfAPathFindOnlyScriptsThatAScriptStarted)
{
    const std::string folder = (modFolder("demo") / "x64" / "vellumrun").string();
    // The working folder links the mods, as a game's does.
    const std::string linked = (temporaryFolder() / "linked").string();
    // The link gives a second path, through a different folder, to the same files.
    std::filesystem::create_directory_symlink(folder, linked);
    const std::string worker = scriptPath("worker.txt");
    const std::string controller = scriptPath("controller.txt");
    const auto start = [](const std::string& path) { return "StartScenario(" + quoted(path) + ")"; };
    const auto stop = [](const std::string& path) { return "StopScenario(" + quoted(path) + ")"; };
    // The expected warning text begins with a tab character.
    const auto alreadyRunning = [](const std::string& path)
    { return "\tMapscriptManager: Scenario " + path + " is already running"; };
    struct Case
    {
        std::string name;
        std::vector<std::string> starts;
        std::vector<std::string> stops;
        std::vector<std::string> running;
        std::vector<std::string> warnings;
    };
    // Each case gives the controller's start effects, its stop effects, the paths expected to run
    // afterwards and the warnings expected. In the first case, three spellings start the worker
    // only once: the two later ones warn, and the "../" spelling still stops it. In the fourth
    // case, starting the listed controller through the link makes a second running copy under the
    // linked path.
    const std::vector<Case> cases = {
        {"started, then stopped under another spelling",
         {start(worker), start(folder + "/./worker.txt"), start(folder + "//worker.txt")},
         {stop(folder + "/../vellumrun/worker.txt")},
         {controller},
         {alreadyRunning(folder + "/./worker.txt"), alreadyRunning(folder + "//worker.txt")}},
        {"started, then stopped through the link",
         {start(worker)},
         {stop(linked + "/worker.txt")},
         {controller},
         {}},
        {"listed, stopped through the link", {}, {stop(linked + "/controller.txt")}, {controller}, {}},
        {"listed, started through the link",
         {start(linked + "/controller.txt")},
         {},
         {controller, linked + "/controller.txt"},
         // The copy's own start finds the copy.
         {alreadyRunning(linked + "/controller.txt")}},
        {"listed, started as written", {start(controller)}, {}, {controller}, {alreadyRunning(controller)}},
    };
    for (const Case& testCase : cases)
    {
        SCOPED_TRACE(testCase.name);
        // Drops the previous case's manager, so records from one case cannot show up in the next.
        destroyManager();
        play({{"Start", false, "Always()", testCase.starts},
              {"Stop", false, "Timer(0.5)", testCase.stops},
              {"Alive", true, "Timer(0.8)", {"DoLogEntry(\"INFO\", \"controller runs\")"}}},
             {{"worker.txt", {{"Work", true, "Always()", {}}}}});
        // Twelve frames pass the 0.5 s Stop timer and at least one firing of the 0.8 s Alive
        // timer.
        tickFrames(12);
        EXPECT_EQ(runningPaths(), testCase.running);
        EXPECT_EQ(logTextsAt(qsf::LOG_WARNING), testCase.warnings);
        // The controller must keep running, even in cases that try to stop it through the link.
        EXPECT_GE(countLogLines("controller runs"), 1u);
    }
}

// However many files a script starts, at most so many run at once.
TEST_F(ScriptControlEffectsTest, AtMostTheMostStartedScenariosRunAtOnce)
{
    const std::size_t most = script::MapScriptManager::MAX_TEMPORARY_SCENARIOS;
    std::vector<std::string> starts;
    std::vector<std::pair<std::string, std::vector<TriggerText>>> workers;
    // The loop runs from 0 to most inclusive, so it makes most + 1 workers, one more than may run.
    // The last one, "worker<most>.txt", is the one refused with a warning, leaving the controller
    // plus most running.
    for (std::size_t worker = 0; worker <= most; ++worker)
    {
        const std::string file = "worker" + std::to_string(worker) + ".txt";
        starts.push_back("StartScenario(" + quoted(scriptPath(file)) + ")");
        workers.push_back({file, {{"Work", true, "Always()", {}}}});
    }
    play({{"Start", false, "Always()", starts}}, workers);

    tickFrames(2);
    EXPECT_EQ(runningPaths().size(), 1 + most);
    EXPECT_EQ(logTextsAt(qsf::LOG_WARNING),
              std::vector<std::string>{
                  "MapscriptManager: Scenario " + scriptPath("worker" + std::to_string(most) + ".txt") +
                  " is not started: " + std::to_string(most) + " started scenarios run, the most at once"});
}

// A started file that a record holds parsed, as the file stands, is not parsed again: the started
// script shares the record's lists and keeps trigger state and names of its own. A file edited since
// is parsed anew.
TEST_F(ScriptControlEffectsTest, AStartedFileThatARecordHoldsParsedSharesItsParse)
{
    const std::string helper = scriptPath("helper.txt");
    struct Case
    {
        std::string name;
        std::string editedTo;
        bool shared;
        std::ptrdiff_t parses;
    };
    // NoSuchEffect logs once per parse, so parses counts how often the helper was parsed. It is 1
    // when the start reuses the listed parse, and 2 when the edited file is parsed again.
    const std::vector<Case> cases{
        {"as parsed", "", true, 1},
        {"edited since", scriptText({{"Edited", true, "Always()", {"NoSuchEffect()"}}}), false, 2},
    };
    for (const Case& testCase : cases)
    {
        SCOPED_TRACE(testCase.name);
        destroyManager();
        // Records are then the controller, the listed helper as [1], and the copy started by
        // script as [2].
        play({{"Start", false, "Always()", {"StartScenario(" + quoted(helper) + ")"}}},
             {{"helper.txt", {{"Work", true, "Always()", {"NoSuchEffect()", "SetVariable(n, 1)"}}}}},
             {entry("Helper", "helper.txt", "TEMPORARY")});
        // The edit is written after the manager has parsed the listed helper but before the first
        // tick, where the start runs, so the file has changed since the record parsed it.
        if (!testCase.editedTo.empty())
        {
            writeScript("demo", "helper.txt", testCase.editedTo);
        }
        tickFrames(1);

        ASSERT_EQ(records().size(), 3u);
        const script::Trigger& listed = records()[1]->script->triggers.at(0);
        const script::MapScript& started = *records()[2];
        ASSERT_TRUE(started.startedByScript);
        ASSERT_NE(started.handler, nullptr);
        const script::Trigger& run = started.script->triggers.at(0);
        EXPECT_EQ(run.effects.SharesItemsWith(listed.effects), testCase.shared);
        const auto texts = logTexts();
        EXPECT_EQ(std::count_if(texts.begin(), texts.end(),
                                [](const std::string& line)
                                { return line.find("NoSuchEffect") != std::string::npos; }),
                  testCase.parses);
        // A started script's triggers are named "/" plus the trigger's name, so this is "/Work"
        // when shared and "/Edited" after the edit. The listed trigger keeps its name under the
        // mod and file.
        EXPECT_EQ(run.globalName, "/" + (testCase.shared ? listed.name : std::string("Edited")));
        EXPECT_EQ(listed.globalName, "demo/helper.txt/Work");
        // The listed record does not run: its trigger keeps its state as parsed.
        EXPECT_TRUE(run.looped);
        EXPECT_FALSE(listed.looped);
    }
}

// A start that would parse past what one update parses waits, with the effects after it, for the
// next update, where it runs first.
TEST_F(ScriptControlEffectsTest, AStartPastTheUpdatesParsedBytesRunsInTheNextUpdate)
{
    const auto start = [this](const std::string& file)
    { return "StartScenario(" + quoted(scriptPath(file)) + ")"; };
    // Registered before the scripts' jobs, as the plug-in does: it starts each update and gives what
    // waited its turn first.
    script::UpdateStart updates;
    // Started before play, so this object's update is in place before the first tick.
    updates.start();
    play({{"Start",
           false,
           "Always()",
           {start("first.txt"), start("second.txt"), "DoLogEntry(\"INFO\", \"both\")"}}},
         {});
    // A comment fills each file past half the figure and costs nothing to parse.
    const std::string padding = "$ " + std::string(script::UpdateBudget::MAX_PARSED_BYTES / 2, '.') + "\n";
    for (const std::string file : {"first", "second"})
    {
        // The files are written after play but before the first tick, which is when the Start
        // trigger runs.
        writeScript("demo", file + ".txt", padding + scriptText({{file, true, "Always()", {}}}));
    }

    tickFrames(1);
    EXPECT_EQ(runningPaths(),
              (std::vector<std::string>{scriptPath("controller.txt"), scriptPath("first.txt")}));
    // The second start and the log after it wait for the next update, so nothing has been logged
    // yet.
    EXPECT_EQ(countLogLines("both"), 0u);
    tickFrames(1);
    EXPECT_EQ(runningPaths(), (std::vector<std::string>{scriptPath("controller.txt"), scriptPath("first.txt"),
                                                        scriptPath("second.txt")}));
    EXPECT_EQ(countLogLines("both"), 1u);
}

TEST_F(ScriptControlEffectsTest, AScriptThatStopsItselfRunsNothingMoreAndGoesAfterItsUpdate)
{
    // Each case is a script that stops itself; all of them run in the same game.
    struct Case
    {
        std::string file;
        std::vector<TriggerText> triggers;
        std::vector<std::string> marks;
    };
    const auto stop = [this](const std::string& file)
    { return "StopScenario(" + quoted(scriptPath(file)) + ")"; };
    const auto mark = [](const std::string& file, const std::string& text)
    { return "DoLogEntry(\"INFO\", \"" + file + " " + text + "\")"; };
    // list checks that effects after the stop in the same list do not run. block checks that a
    // stop before an If skips the whole block. branch checks that a stop inside Then skips the
    // rest of the block and what follows it. later checks that a second trigger of the same script
    // does not run.
    const std::vector<Case> cases = {
        {"list.txt",
         {{"Once",
           true,
           "Always()",
           {mark("list.txt", "before"), stop("list.txt"), mark("list.txt", "after")}}},
         {"list.txt before"}},
        {"block.txt",
         {{"Once",
           true,
           "Always()",
           {stop("block.txt"), "If()", "Then()", mark("block.txt", "then"), "Else()",
            mark("block.txt", "else"), "ThenEnd()"}}},
         {}},
        {"branch.txt",
         {{"Once",
           true,
           "Always()",
           {"If()", "Then()", mark("branch.txt", "then"), stop("branch.txt"),
            mark("branch.txt", "then after"), "ThenEnd()", mark("branch.txt", "after block")}}},
         {"branch.txt then"}},
        {"later.txt",
         {{"Once", true, "Always()", {stop("later.txt")}},
          {"Next", false, "Always()", {mark("later.txt", "next trigger")}}},
         {}}};
    std::vector<TriggerText> controller = {{"Controller", true, "Always()", {mark("controller", "ticks")}}};
    std::vector<std::pair<std::string, std::vector<TriggerText>>> workers;
    for (const Case& testCase : cases)
    {
        // Each case gets its own non-looped start trigger in the controller, so all of them start
        // in the first frame.
        controller.push_back({"Start " + testCase.file,
                              false,
                              "Always()",
                              {"StartScenario(" + quoted(scriptPath(testCase.file)) + ")"}});
        workers.emplace_back(testCase.file, testCase.triggers);
    }
    play(controller, workers);
    const auto marksOf = [this](const std::string& file)
    {
        std::vector<std::string> marks;
        for (const std::string& line : logTexts())
        {
            if (line.starts_with(file + " "))
            {
                marks.push_back(line);
            }
        }
        return marks;
    };

    tickFrames(1);
    // After one frame every case's script has started, so there is one record per case plus the
    // controller.
    ASSERT_EQ(records().size(), 1 + cases.size());
    tickFrames(3);
    for (const Case& testCase : cases)
    {
        EXPECT_EQ(marksOf(testCase.file), testCase.marks) << testCase.file;
    }
    EXPECT_EQ(runningPaths(), std::vector<std::string>{scriptPath("controller.txt")});
    // The controller logs once per frame, giving four lines over one frame plus three frames.
    EXPECT_EQ(countLogLines("controller ticks"), 4u);
}

TEST_F(ScriptControlEffectsTest, PathsThatDoNotOpenOrThatNoScriptRunsAreHandledQuietlyOrReported)
{
    const std::string idle = scriptPath("idle.txt");
    // StopScenario on idle.txt, which is present but not running, is handled quietly. The stop of
    // missing.txt and the stop with no argument each log an error. The starts of missing.txt, of a
    // folder and with no argument log three errors.
    play({{"Paths",
           false,
           "Always()",
           {"StopScenario(" + quoted(idle) + ")", "StopScenario(\"missing.txt\")", "StopScenario()",
            "StartScenario(\"missing.txt\")", "StartScenario(" + quoted(modFolder("demo").string()) + ")",
            "StartScenario()"}}},
         {{"idle.txt", {{"Idle", true, "Always()", {}}}}});
    // Clears what was logged while setting up, so only the effects' messages remain to compare.
    log().clear();

    tickFrames(1);
    std::vector<std::pair<int, std::string>> expected;
    for (int stop = 0; stop < 2; ++stop)
    {
        expected.emplace_back(qsf::LOG_ERROR, "StopScenarioEffect::ScenarioFile was not found");
    }
    for (int start = 0; start < 3; ++start)
    {
        expected.emplace_back(qsf::LOG_ERROR, "StartScenarioEffect::ScenarioFile was not found");
    }
    // The expected errors are in the order the effects run: both stop errors first, then the three
    // start errors.
    EXPECT_EQ(logLines(), expected);
    EXPECT_EQ(runningPaths(), std::vector<std::string>{scriptPath("controller.txt")});
}

} // namespace
