/*
 * Checks how the map-script manager starts and stops scripts: which listed scripts start in each
 * host mode and on which open map, when the editor start job fires, and how temporary scenarios
 * are started, refused, budgeted and dropped. It also checks what shutdown, destruction and a
 * failed plug-in start leave behind. Each test follows the same order: write the mod's script
 * files and list through the fixture, mount, set the mode, build the manager, then emit game
 * messages and tick jobs. It then inspects the records, log lines, job and message registrations
 * and the global pointers. Files must be written before the build, because a built manager keeps
 * what it read.
 */
#include "manager/FailingAllocation.h"
#include "manager/ManagerFixture.h"

#include "scenario/condition/ScenarioMessageReciever.h"
#include "scenario/effect/camera/ScenarioCameraMovement.h"
#include "scenario/runtime/MapScript.h"
#include "scenario/runtime/ScenarioHandler.h"
#include "scenario/runtime/Script.h"
#include "scenario/runtime/ScriptFileParser.h"
#include "scenario/runtime/UpdateBudget.h"

#include "em5/application/ZavudavorEda.h"
#include "em5/job/Jobs.h"
#include "em5/message/Messages.h"
#include "qsf/base/StringHash.h"
#include "qsf/message/MessageConfiguration.h"
#include "qsf/message/MessageParameters.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

// Plug-in factory used by the failing-start test to create the plug-in through the fixture's
// createPlugin, so install, startup and shutdown run as they would in the host.
extern "C" qsf::Plugin* CreatePluginInstance_vellumrun();

namespace
{

using manager_testing::entry;
using manager_testing::mapScriptJson;

// Two ticks of this make the tenth of a second the editor start job waits for: after one tick (50
// ms) nothing starts, after the second (100 ms) it fires.
const qsf::Time HALF_DELAY = qsf::Time::fromMilliseconds(50);

// A script whose one trigger names itself once it runs.
std::string announcingScript(const std::string& triggerName)
{
    // The trigger's condition is Always() and its only effect is PrintTriggerInfo(), so a running
    // script logs a line beginning with Local Name: "<name>". announced() looks for that line.
    return "InitNewTrigger(\"" + triggerName +
           "\", true, false);\nInitConditions();\nAlways();\n"
           "InitEffects();\nPrintTriggerInfo();\n";
}

// Builds mods from short entry tables and reads back which records run, so each test states its
// scripts and expectations in a few lines.
class StartTest : public manager_testing::ManagerFixture
{
protected:
    // One script file per entry, named after the entry, announcing a trigger of that name.
    void writeMod(const std::vector<std::vector<std::string>>& entries)
    {
        // Each entry is {key, mode} or {key, mode, maps JSON}. fields[1] is read unconditionally,
        // so every entry needs at least two fields, and the maps default to ["All"].
        std::vector<std::string> members;
        for (const auto& fields : entries)
        {
            // The key serves three roles: record name, script file stem and trigger name.
            // running() and announced() can therefore report a script by its key.
            const std::string& key = fields[0];
            members.push_back(
                entry(key, key + ".txt", fields[1], fields.size() > 2 ? fields[2] : R"(["All"])"));
            writeScript("demo", key + ".txt", announcingScript(key));
        }
        // The list is written once, after all script files, so it holds every entry in table
        // order.
        writeMapScriptJson("demo", mapScriptJson(members));
    }

    // Record order is kept, so tests compare exact vectors whose order follows the mod's list.
    // at(0) throws if a running script has no trigger.
    std::vector<std::string> running()
    {
        std::vector<std::string> keys;
        for (const script::MapScript* record : records())
        {
            if (record->handler != nullptr)
            {
                keys.push_back(record->script->triggers.at(0).name);
            }
        }
        return keys;
    }

    void startGame()
    {
        // Emitted with no parameters; the manager's GAME_STARTUP_FINISHED handler is what starts
        // map scripts in a game.
        host().getMessageSystem().emitMessage(
            qsf::MessageConfiguration(em5::Messages::GAME_STARTUP_FINISHED));
    }

    // Whether the trigger of that name has announced itself in the log.
    bool announced(const std::string& triggerName)
    {
        // The closing quote is part of the needle, so "First" does not match a line for "FirstX".
        const std::string needle = "Local Name: \"" + triggerName + "\"";
        const auto texts = logTexts();
        // rfind(needle, 0) == 0 is a prefix test: only lines that begin with the needle count.
        return std::any_of(texts.begin(), texts.end(),
                           [&needle](const std::string& text) { return text.rfind(needle, 0) == 0; });
    }
};

// Five records of five modes; only the first GAME_STARTUP entry may start at build time in GAME
// mode.
TEST_F(StartTest, InAGameOnlyTheFirstGameStartupScriptStartsAndRuns)
{
    writeMod({{"Editor", "EDITOR_STARTUP"},
              {"First", "GAME_STARTUP"},
              {"Map", "MAP_STARTUP"},
              {"Second", "GAME_STARTUP"},
              {"Temporary", "TEMPORARY"}});
    mount();
    host().setMode(qsf::HostMode::GAME);
    buildManager();

    EXPECT_EQ(running(), std::vector<std::string>{"First"});
    // A game has no editor start job and no receiver from the loader.
    EXPECT_EQ(host().getJobManager().getRegistrationCount(em5::Jobs::ANIMATION_VEHICLE), 0u);
    EXPECT_EQ(script::gScenarioMessageReciever, nullptr);
    // Every listed record is parsed at build, including the ones that do not start.
    for (const script::MapScript* record : records())
    {
        ASSERT_NE(record->script, nullptr);
        EXPECT_EQ(record->script->triggers.size(), 1u);
    }

    // One tick of the realtime job runs the started script's Always trigger, so only First logs
    // its announcement.
    tick(em5::Jobs::REALTIME_GUI_DEBUG, HALF_DELAY);
    EXPECT_TRUE(announced("First"));
    EXPECT_FALSE(announced("Second"));
}

TEST_F(StartTest, TheGameGuiAloneStartsTheGameStartupScriptAndTheEditorJob)
{
    writeMod({{"First", "GAME_STARTUP"}});
    mount();
    // GAME_GUI_ONLY behaves like a game for the startup script, but it also registers the editor
    // start job, unlike GAME at the check above.
    host().setMode(qsf::HostMode::GAME_GUI_ONLY);
    buildManager();

    EXPECT_EQ(running(), std::vector<std::string>{"First"});
    EXPECT_EQ(host().getJobManager().getRegistrationCount(em5::Jobs::ANIMATION_VEHICLE), 1u);
}

TEST_F(StartTest, TheEditorStartsEditorScriptsOfTheOpenMapOnceATenthOfASecondHasPassed)
{
    addMap("demo/map/harbour");
    addMap("demo/map/desert");
    openMap("demo/map/harbour");
    // The open map is harbour, so Anywhere (All) and Harbour (a list including harbour) should
    // start. Desert, the GAME_STARTUP entry and the MAP_STARTUP entry should not.
    writeMod({{"Anywhere", "EDITOR_STARTUP", R"(["All"])"},
              {"Harbour", "EDITOR_STARTUP", R"(["demo/map/desert", "demo/map/harbour"])"},
              {"Desert", "EDITOR_STARTUP", R"(["demo/map/desert"])"},
              {"Game", "GAME_STARTUP"},
              {"Map", "MAP_STARTUP", R"(["demo/map/harbour"])"}});
    mount();
    // No mode is set, so the host's default mode applies; the receiver already exists right after
    // the build.
    buildManager();

    EXPECT_NE(script::gScenarioMessageReciever, nullptr);
    EXPECT_TRUE(running().empty());
    // At 50 ms the job logs its receiver line but starts nothing and creates no camera track.
    tick(em5::Jobs::ANIMATION_VEHICLE, HALF_DELAY);
    EXPECT_EQ(countLogLines("create MSG reciever"), 1u);
    EXPECT_TRUE(running().empty());
    EXPECT_EQ(script::ScenarioCameraMovement::instance, nullptr);

    // At 100 ms the job logs the editor start and creates the camera track. It starts only the
    // matching scripts, in list order.
    tick(em5::Jobs::ANIMATION_VEHICLE, HALF_DELAY);
    EXPECT_EQ(countLogLines("create MSG reciever"), 2u);
    EXPECT_EQ(countLogLines("Editor Mode started"), 1u);
    EXPECT_EQ(countLogLines("create MSG reciever2"), 1u);
    EXPECT_EQ(running(), (std::vector<std::string>{"Anywhere", "Harbour"}));
    EXPECT_NE(script::ScenarioCameraMovement::instance, nullptr);

    // One shot: later ticks neither log nor start anything again.
    const script::ScenarioCameraMovement* camera = script::ScenarioCameraMovement::instance;
    tick(em5::Jobs::ANIMATION_VEHICLE, HALF_DELAY);
    EXPECT_EQ(countLogLines("create MSG reciever"), 2u);
    // The job unregisters itself after firing, which is why a third tick logs nothing new.
    EXPECT_EQ(host().getJobManager().getRegistrationCount(em5::Jobs::ANIMATION_VEHICLE), 0u);
    EXPECT_EQ(script::ScenarioCameraMovement::instance, camera);

    tick(em5::Jobs::REALTIME_GUI_DEBUG, HALF_DELAY);
    EXPECT_TRUE(announced("Anywhere"));
    EXPECT_TRUE(announced("Harbour"));
}

TEST_F(StartTest, WithNoMapOpenOnlyAllMatches)
{
    addMap("demo/map/harbour");
    writeMod({{"Anywhere", "EDITOR_STARTUP", R"(["All"])"},
              {"Harbour", "EDITOR_STARTUP", R"(["demo/map/harbour"])"}});
    mount();
    buildManager();
    // One 100 ms tick is enough to fire the editor job. With no map open, an entry listing only a
    // map name does not match.
    tick(em5::Jobs::ANIMATION_VEHICLE, qsf::Time::fromMilliseconds(100));

    EXPECT_EQ(running(), std::vector<std::string>{"Anywhere"});
}

// The loader takes a prefab's name as it takes any asset's, but a game on a map does not start it,
// though the name hashes to 1, the global asset id of the first map mounted.
TEST_F(StartTest, APrefabNamedAsAMapDoesNotMatchTheMapWhoseIdIsItsHash)
{
    // Both preconditions, the hash here and the map id below, are asserted, so a change in either
    // makes the test fail loudly instead of passing for the wrong reason.
    static_assert(qsf::StringHash::calculate("hx/prefab/ajzjaoby") == 1);
    writeModFile("demo", "maps/harbour.json", R"({"LocalAssetName": "demo/map/harbour"})");
    writeModFile("demo", "prefabs/one.json", R"({"LocalAssetName": "hx/prefab/ajzjaoby"})");
    writeMod({{"Prefab", "MAP_STARTUP", R"(["hx/prefab/ajzjaoby"])"},
              {"Harbour", "MAP_STARTUP", R"(["demo/map/harbour"])"}});
    mount();
    openMap("demo/map/harbour");
    ASSERT_EQ(host().getMainMap().getGlobalAssetId(), 1u);
    host().setMode(qsf::HostMode::GAME);
    buildManager();
    ASSERT_EQ(records().size(), 2u);

    // MAP_STARTUP entries start only on the game-start message, and only Harbour matches the open
    // map by name.
    startGame();
    EXPECT_EQ(running(), std::vector<std::string>{"Harbour"});
}

TEST_F(StartTest, ATemporaryScenarioStartsExactlyOnceAndGoesWithTheGame)
{
    writeMod({{"First", "GAME_STARTUP"}, {"Second", "MAP_STARTUP"}, {"Third", "TEMPORARY"}});
    writeScript("demo", "extra.txt", announcingScript("Extra"));
    mount();
    host().setMode(qsf::HostMode::GAME);
    buildManager();
    // writeScript puts files under x64/vellumrun of the mod folder, the folder the manager's log
    // reports as holding Mapscript.json.
    const std::string path = modFolder("demo").string() + "/x64/vellumrun/extra.txt";

    script::MapScriptManager::StartTemporaryScenario(path);

    // Three listed records plus the started one, which is appended last.
    ASSERT_EQ(records().size(), 4u);
    const script::MapScript& temporary = *records().back();
    EXPECT_EQ(temporary.mode, script::TEMPORARY);
    EXPECT_EQ(temporary.fullPath, path);
    EXPECT_TRUE(temporary.maps.empty());
    // With an empty name base, the trigger's global name is just "/" plus its local name, as the
    // next checks show.
    EXPECT_TRUE(temporary.globalNameBase.empty());
    ASSERT_NE(temporary.handler, nullptr);
    EXPECT_EQ(temporary.handler->GetScript(), temporary.script);
    EXPECT_EQ(temporary.script->triggers.at(0).globalName, "/Extra");
    EXPECT_EQ(countLogLines("\tMapscriptManager: succesfully initialize new temproray Scenario " + path), 1u);

    // The same file again while it runs: nothing new.
    script::MapScriptManager::StartTemporaryScenario(path);
    EXPECT_EQ(records().size(), 4u);
    EXPECT_EQ(countLogLines("\tMapscriptManager: Scenario " + path + " is already running"), 1u);

    tick(em5::Jobs::REALTIME_GUI_DEBUG, HALF_DELAY);
    // The announcement carries the global name and its StringHash, so the check ties the logged
    // hash to "/Extra".
    EXPECT_EQ(countLogLines("Local Name: \"Extra\" Global Name: \"/Extra\" Stringhash: \"" +
                            std::to_string(qsf::StringHash("/Extra").getHash()) + "\""),
              1u);

    // The game's end drops every TEMPORARY record, listed or started, and stops the rest.
    host().getMessageSystem().emitMessage(qsf::MessageConfiguration(em5::Messages::GAME_SHUTDOWN_STARTING));
    // Of four records, the listed TEMPORARY and the started one go; the GAME_STARTUP and
    // MAP_STARTUP records stay, stopped but still parsed.
    ASSERT_EQ(records().size(), 2u);
    EXPECT_TRUE(running().empty());
    EXPECT_EQ(records()[0]->mode, script::GAME_STARTUP);
    EXPECT_EQ(records()[1]->mode, script::MAP_STARTUP);
    EXPECT_NE(records()[0]->script, nullptr);

    // Stopped, it may be started again.
    script::MapScriptManager::StartTemporaryScenario(path);
    // Two kept records plus the newly started one.
    EXPECT_EQ(records().size(), 3u);
}

// A start that would parse past what one update parses starts nothing and says so; the next update
// starts it. A file a record holds parsed costs no parse and starts at once.
TEST_F(StartTest, ATemporaryScenarioPastTheUpdatesParsedBytesWaitsForTheNextUpdate)
{
    writeMod({{"Listed", "TEMPORARY"}});
    // A comment fills each file past half the figure and costs nothing to parse.
    const std::string padding = "$ " + std::string(script::UpdateBudget::MAX_PARSED_BYTES / 2, '.') + "\n";
    writeModFile("demo", "first.txt", padding + announcingScript("First"));
    writeModFile("demo", "second.txt", padding + announcingScript("Second"));
    mount();
    buildManager();
    const auto path = [this](const std::string& file) { return (modFolder("demo") / file).string(); };
    script::UpdateBudget& budget = script::UpdateBudget::get();
    // Begins a fresh update so the parsed-byte count starts at zero for the three calls below.
    budget.startUpdate();

    EXPECT_TRUE(script::MapScriptManager::StartTemporaryScenario(path("first.txt")));
    // Returns false and adds no record: parsing this file would pass the update's byte limit.
    EXPECT_FALSE(script::MapScriptManager::StartTemporaryScenario(path("second.txt")));
    // The listed TEMPORARY record already holds this file parsed, so the start costs no bytes and
    // adds a third record.
    EXPECT_TRUE(script::MapScriptManager::StartTemporaryScenario(records()[0]->fullPath));
    EXPECT_EQ(records().size(), 3u);

    // A new update resets the count, so the file refused above now starts.
    budget.startUpdate();
    EXPECT_TRUE(script::MapScriptManager::StartTemporaryScenario(path("second.txt")));
    ASSERT_EQ(records().size(), 4u);
    EXPECT_EQ(records().back()->script->triggers.at(0).name, "Second");
}

TEST_F(StartTest, ATemporaryScenarioStartsAlsoWhenNoScriptIsListed)
{
    writeModFile("demo", "extra.txt", announcingScript("Extra"));
    mount();
    buildManager();
    // No list was written, so the build creates no records.
    ASSERT_TRUE(records().empty());

    script::MapScriptManager::StartTemporaryScenario((modFolder("demo") / "extra.txt").string());

    ASSERT_EQ(records().size(), 1u);
    EXPECT_NE(records()[0]->handler, nullptr);
}

TEST_F(StartTest, ShutdownStopsScriptsAndDeletesTheGameBoundSingletonsAndCanRunTwice)
{
    addMap("demo/map/harbour");
    writeMod({{"Anywhere", "EDITOR_STARTUP"}, {"Temporary", "TEMPORARY"}});
    mount();
    buildManager();
    // Firing the editor job creates the camera track and receiver, giving the shutdown below
    // something to delete.
    tick(em5::Jobs::ANIMATION_VEHICLE, qsf::Time::fromMilliseconds(100));
    ASSERT_NE(script::ScenarioCameraMovement::instance, nullptr);
    ASSERT_NE(script::gScenarioMessageReciever, nullptr);
    // Cleared so the check below sees only the shutdown's own log lines, in order.
    log().clear();

    manager().DoShutdown();

    EXPECT_EQ(logTexts(),
              (std::vector<std::string>{"DoShutdown Started", "ScenarioCameraMovement shutdown",
                                        "ScenarioCameraMovement shutdown finished", "DoShutdown Finished"}));
    EXPECT_EQ(script::ScenarioCameraMovement::instance, nullptr);
    EXPECT_EQ(script::gScenarioMessageReciever, nullptr);
    EXPECT_EQ(host().getJobManager().getRegistrationCount(em5::Jobs::REALTIME_GUI_DEBUG), 0u);
    // The TEMPORARY record is dropped; the editor record stays, stopped but still holding its
    // parsed script.
    ASSERT_EQ(records().size(), 1u);
    EXPECT_EQ(records()[0]->handler, nullptr);
    EXPECT_NE(records()[0]->script, nullptr);

    log().clear();
    // Run again, the camera track is already gone, so only the start and finish lines appear.
    manager().DoShutdown();
    EXPECT_EQ(logTexts(), (std::vector<std::string>{"DoShutdown Started", "DoShutdown Finished"}));
}

TEST_F(StartTest, TheManagerRegistersForTheGameMessagesAndLeavesNothingBehind)
{
    writeMod({{"Anywhere", "EDITOR_STARTUP"}});
    mount();
    // No mode is set, so the editor start job is registered alongside the two game-message
    // handlers.
    buildManager();
    EXPECT_NE(script::gScriptFileParser, nullptr);
    EXPECT_EQ(script::gMapScriptManager, &manager());
    EXPECT_EQ(host().getMessageSystem().getRegistrationCount(em5::Messages::GAME_STARTUP_FINISHED), 1u);
    EXPECT_EQ(host().getMessageSystem().getRegistrationCount(em5::Messages::GAME_SHUTDOWN_STARTING), 1u);
    EXPECT_EQ(host().getJobManager().getRegistrationCount(em5::Jobs::ANIMATION_VEHICLE), 1u);
    log().clear();

    // Destruction runs the same shutdown steps and then also clears the globals and every
    // registration made at build.
    destroyManager();

    EXPECT_EQ(logTexts(), (std::vector<std::string>{"DoShutdown Started", "DoShutdown Finished"}));
    EXPECT_EQ(script::gScriptFileParser, nullptr);
    EXPECT_EQ(script::gMapScriptManager, nullptr);
    EXPECT_EQ(script::gScenarioMessageReciever, nullptr);
    EXPECT_EQ(host().getMessageSystem().getRegistrationCount(em5::Messages::GAME_STARTUP_FINISHED), 0u);
    EXPECT_EQ(host().getMessageSystem().getRegistrationCount(em5::Messages::GAME_SHUTDOWN_STARTING), 0u);
    EXPECT_EQ(host().getJobManager().getRegistrationCount(em5::Jobs::ANIMATION_VEHICLE), 0u);
}

TEST_F(StartTest, ABuiltManagerReadsTheFilesOnlyOnce)
{
    writeMod({{"Anywhere", "EDITOR_STARTUP"}});
    mount();
    buildManager();
    // Changed afterwards: the running manager keeps what it read.
    writeScript("demo", "Anywhere.txt", announcingScript("Changed"));
    tick(em5::Jobs::ANIMATION_VEHICLE, qsf::Time::fromMilliseconds(100));
    tick(em5::Jobs::REALTIME_GUI_DEBUG, HALF_DELAY);
    EXPECT_TRUE(announced("Anywhere"));
    EXPECT_FALSE(announced("Changed"));
}

// Entries that name one file run it each on a handler of its own, however they spell its path.
TEST_F(StartTest, EntriesNamingOneFileEachRunItOnce)
{
    // Two spellings of one path give two records. Each gets its own parsed script, as the pointer
    // check below shows.
    writeMapScriptJson("demo", mapScriptJson({entry("First", "one.txt", "MAP_STARTUP"),
                                              entry("Second", "./one.txt", "MAP_STARTUP")}));
    writeScript("demo", "one.txt", announcingScript("One"));
    mount();
    host().setMode(qsf::HostMode::GAME);
    buildManager();
    startGame();
    ASSERT_EQ(running(), (std::vector<std::string>{"One", "One"}));
    EXPECT_NE(records()[0]->handler->GetScript(), records()[1]->handler->GetScript());

    // Three frames, yet the count is 2: each handler's Always trigger announces once, not once per
    // frame.
    for (int frame = 0; frame < 3; ++frame)
    {
        tick(em5::Jobs::REALTIME_GUI_DEBUG, HALF_DELAY);
    }
    const auto texts = logTexts();
    EXPECT_EQ(std::count_if(texts.begin(), texts.end(),
                            [](const std::string& text)
                            { return text.rfind("Local Name: \"One\"", 0) == 0; }),
              2);
}

// A manager whose loading fails leaves no global behind, and the plug-in's start says so in one
// line and gives up; its shut-down then runs as after any start.
TEST_F(StartTest, AStartWhoseLoadingFailsLeavesNothingBehindAndIsReportedOnce)
{
    // Reserving the triggers of this script asks for more than a megabyte at once.
    std::string manyTriggers;
    // Ten thousand triggers, each an InitNewTrigger line.
    for (int trigger = 0; trigger < 10000; ++trigger)
    {
        manyTriggers += "InitNewTrigger(\"T" + std::to_string(trigger) + "\");\n";
    }
    writeMapScriptJson("demo", mapScriptJson({entry("Many", "many.txt", "EDITOR_STARTUP")}));
    writeScript("demo", "many.txt", manyTriggers);
    mount();
    qsf::Plugin& plugin = createPlugin(&CreatePluginInstance_vellumrun);
    ASSERT_TRUE(plugin.install());
    log().clear();
    {
        // 1 << 20 is 1,048,576 bytes, the megabyte the trigger reservation exceeds. The guard is
        // scoped so only startup runs under it.
        const manager_testing::FailingAllocation failing(std::size_t{1} << 20);
        EXPECT_FALSE(plugin.startup());
    }

    // The list was found and read before the failing allocation, so the failure comes during
    // loading.
    EXPECT_EQ(countLogLines("Mapscript.json was found at the path : " + modFolder("demo").string() +
                            "/x64/vellumrun/"),
              1u);
    // The bad_alloc surfaces as exactly one error line from the plug-in start.
    EXPECT_EQ(logTextsAt(qsf::LOG_ERROR),
              std::vector<std::string>{
                  "Failed to start the plugin 'Tallowmere Plugin'. Exception caught: std::bad_alloc"});
    EXPECT_EQ(script::gMapScriptManager, nullptr);
    EXPECT_EQ(script::gScriptFileParser, nullptr);
    EXPECT_EQ(script::gScenarioMessageReciever, nullptr);
    EXPECT_EQ(host().getJobManager().getRegistrationCount(em5::Jobs::ANIMATION_VEHICLE), 0u);
    EXPECT_EQ(host().getMessageSystem().getRegistrationCount(em5::Messages::GAME_STARTUP_FINISHED), 0u);

    // Shutdown after the failed start still runs and logs its usual success line, and uninstall
    // follows.
    plugin.shutdown();
    EXPECT_EQ(countLogLines("Vellumrun Plugin was shutdown succesfully"), 1u);
    plugin.uninstall();
}

TEST_F(StartTest, AGameStartMakesTheCameraTrackOnlyWithAnInGameHud)
{
    writeMod({{"Anywhere", "EDITOR_STARTUP"}});
    mount();
    host().setMode(qsf::HostMode::GAME);
    // Without the in-game HUD the game-start message creates no camera track.
    em5::ZavudavorEda::getInstance()->setIngameHudPresent(false);
    buildManager();
    host().getMessageSystem().emitMessage(qsf::MessageConfiguration(em5::Messages::GAME_STARTUP_FINISHED));
    EXPECT_EQ(script::ScenarioCameraMovement::instance, nullptr);

    em5::ZavudavorEda::getInstance()->setIngameHudPresent(true);
    // A second start message with the HUD present creates the track, so an earlier start without
    // it blocks nothing.
    host().getMessageSystem().emitMessage(qsf::MessageConfiguration(em5::Messages::GAME_STARTUP_FINISHED));
    EXPECT_NE(script::ScenarioCameraMovement::instance, nullptr);
}

} // namespace

namespace
{

class GameStartTest : public StartTest
{
protected:
    // Mounts the mod and opens harbour in the constructor, so each test only sets a mode and
    // builds. Both lists All and harbour, Simulation has its own mode, and Editor would only start
    // in the editor.
    GameStartTest()
    {
        addMap("demo/map/harbour");
        addMap("demo/map/island");
        writeMod({{"Both", "MAP_STARTUP", R"(["All", "demo/map/harbour"])"},
                  {"Simulation", "MAP_STARTUP_SIMULATION", R"(["demo/map/harbour"])"},
                  {"Island", "MAP_STARTUP", R"(["demo/map/island"])"},
                  {"Game", "GAME_STARTUP"},
                  {"Editor", "EDITOR_STARTUP", R"(["demo/map/harbour"])"}});
        mount();
        openMap("demo/map/harbour");
    }
};

TEST_F(GameStartTest, AGameRunsTheMapScriptsOfItsMapOnceEachOnTheirJobs)
{
    host().setMode(qsf::HostMode::GAME);
    buildManager();
    // At build, only the GAME_STARTUP script runs; map scripts wait for the start message.
    EXPECT_EQ(running(), std::vector<std::string>{"Game"});

    startGame();
    // Both matches twice through All and harbour but runs once. The order follows the list, with
    // Game after the map scripts.
    EXPECT_EQ(running(), (std::vector<std::string>{"Both", "Simulation", "Game"}));
    EXPECT_NE(script::gScenarioMessageReciever, nullptr);
    EXPECT_NE(script::ScenarioCameraMovement::instance, nullptr);
    EXPECT_EQ(host().getMessageSystem().getRegistrationCount(em5::Messages::EM5_PRE_COMMAND_EXECUTE), 1u);

    // MAP_STARTUP scripts run on the realtime job and MAP_STARTUP_SIMULATION scripts on the
    // simulation job, so each announces only after its own job ticks.
    tick(em5::Jobs::REALTIME_GUI_DEBUG, HALF_DELAY);
    EXPECT_TRUE(announced("Both"));
    EXPECT_FALSE(announced("Simulation"));
    tick(em5::Jobs::SIMULATION_LOGIC, HALF_DELAY);
    EXPECT_TRUE(announced("Simulation"));
    EXPECT_FALSE(announced("Island"));

    // A second start message does not start the running scripts again.
    startGame();
    EXPECT_EQ(running(), (std::vector<std::string>{"Both", "Simulation", "Game"}));
}

// The game-startup script runs before the game has finished starting, when the receiver does
// not exist yet; it hears the game's messages all the same, once each, as the map's scripts do.
TEST_F(GameStartTest, EveryRunningScriptHearsMessagesOnceFromTheGameStartOn)
{
    host().setMode(qsf::HostMode::GAME);
    buildManager();
    // Sent twice so the check below would catch a handler registered twice with the receiver,
    // which would record the event twice.
    startGame();
    startGame();
    ASSERT_NE(script::gScenarioMessageReciever, nullptr);
    qsf::MessageParameters parameters;
    parameters.setParameter<std::string>("Message", "axe1");
    host().getMessageSystem().emitMessage(
        qsf::MessageConfiguration(qsf::StringHash("script::UseEquipment"), 7, 8), parameters);
    tick(em5::Jobs::REALTIME_GUI_DEBUG, HALF_DELAY);
    tick(em5::Jobs::SIMULATION_LOGIC, HALF_DELAY);
    for (script::MapScript* record : records())
    {
        if (record->handler == nullptr)
        {
            continue;
        }
        SCOPED_TRACE(record->script->triggers.at(0).name);
        EXPECT_TRUE(script::gScenarioMessageReciever->IsRegistered(record->handler));
        EXPECT_EQ(script::gScenarioMessageReciever->GetUseEquipmentEvents("axe1", record->handler).first,
                  std::vector<std::uint64_t>{7});
    }
}

TEST_F(GameStartTest, GameShutdownLeavesNoJobHookOrScriptBehind)
{
    host().setMode(qsf::HostMode::GAME);
    buildManager();
    startGame();
    // After this call one registration sits on ANIMATION_VEHICLE, asserted below, so the shutdown
    // has a job to remove.
    manager().EnableFirefighterChangeSuit(false);
    ASSERT_EQ(host().getJobManager().getRegistrationCount(em5::Jobs::ANIMATION_VEHICLE), 1u);

    host().getMessageSystem().emitMessage(qsf::MessageConfiguration(em5::Messages::GAME_SHUTDOWN_STARTING));
    EXPECT_TRUE(running().empty());
    // All four jobs the scripts and hooks use must be empty after the shutdown message.
    for (const std::uint32_t job : {em5::Jobs::REALTIME_GUI_DEBUG, em5::Jobs::SIMULATION_LOGIC,
                                    em5::Jobs::ANIMATION_VEHICLE, em5::Jobs::SIMULATION_FIRE})
    {
        EXPECT_EQ(host().getJobManager().getRegistrationCount(job), 0u) << job;
    }
    EXPECT_EQ(host().getMessageSystem().getRegistrationCount(em5::Messages::EM5_PRE_COMMAND_EXECUTE), 0u);
    EXPECT_EQ(script::gScenarioMessageReciever, nullptr);
    EXPECT_EQ(script::ScenarioCameraMovement::instance, nullptr);
    // All five records stay listed; only handlers, hooks and singletons go.
    EXPECT_EQ(records().size(), 5u);

    // The next game starts them again.
    startGame();
    // Map scripts start again, but the GAME_STARTUP script does not: it starts only at build.
    EXPECT_EQ(running(), (std::vector<std::string>{"Both", "Simulation"}));
    EXPECT_EQ(host().getJobManager().getRegistrationCount(em5::Jobs::ANIMATION_VEHICLE), 0u);
}

// The entities the scripts made in one game are not theirs to fill in the next: a game's start
// forgets them, also for the game-startup script that outlives the game before. The text they keep
// in what outlives a game stays counted.
TEST_F(GameStartTest, EachGameStartsWithNoEntitiesTheScriptsHoldButTheTextTheyKeep)
{
    host().setMode(qsf::HostMode::GAME);
    buildManager();
    script::UpdateBudget& budget = script::UpdateBudget::get();
    for (std::size_t game = 0; game < 2; ++game)
    {
        budget.startUpdate();
        // Each game keeps another 10 bytes of text, so the kept count reads 10 after the first
        // game and 20 after the second.
        manager().globalStringVariables.set("text" + std::to_string(game) + "\xA7", std::string(10, 'x'));
        budget.madeEntity(7);
        {
            // The scope counts the second entity under BOTH_PEERS and ends at the brace, so the
            // first entity counts under the default share.
            const script::UpdateBudget::ShareScope both(script::FillShare::BOTH_PEERS);
            budget.madeEntity(8);
        }
        // The start message zeroes live entities under both shares but keeps the text count.
        startGame();
        EXPECT_EQ(budget.fill().keptTextBytes(), 10 * (game + 1)) << game;
        EXPECT_EQ(budget.fill().liveEntities(script::FillShare::ONE_PEER), 0u) << game;
        EXPECT_EQ(budget.fill().liveEntities(script::FillShare::BOTH_PEERS), 0u) << game;
    }
}

TEST_F(GameStartTest, OnAnotherMapOnlyItsOwnAndAllScriptsStart)
{
    // Island replaces harbour as the open map: Both still matches through All, and Simulation,
    // listed for harbour only, does not.
    openMap("demo/map/island");
    host().setMode(qsf::HostMode::GAME);
    buildManager();
    startGame();
    EXPECT_EQ(running(), (std::vector<std::string>{"Both", "Island", "Game"}));
}

TEST_F(GameStartTest, WithoutTheInGameHudScriptsStartButNoCameraTrack)
{
    host().setMode(qsf::HostMode::GAME);
    em5::ZavudavorEda::getInstance()->setIngameHudPresent(false);
    buildManager();
    startGame();
    EXPECT_EQ(running(), (std::vector<std::string>{"Both", "Simulation", "Game"}));
    // Without the HUD the scripts still start; only the camera track is missing.
    EXPECT_EQ(script::ScenarioCameraMovement::instance, nullptr);
}

TEST_F(GameStartTest, TheGameStartMessageOutsideAGameStartsNothing)
{
    for (const qsf::HostMode mode : {qsf::HostMode::GAME_GUI_ONLY, qsf::HostMode::EDITOR})
    {
        host().setMode(mode);
        buildManager();
        startGame();
        const std::vector<std::string> started = running();
        EXPECT_EQ(std::count(started.begin(), started.end(), "Both"), 0);
        EXPECT_EQ(host().getMessageSystem().getRegistrationCount(em5::Messages::EM5_PRE_COMMAND_EXECUTE), 0u);
        // Each mode gets a fresh manager; destroying it leaves no registration for the next
        // iteration's build.
        destroyManager();
    }
}

} // namespace
