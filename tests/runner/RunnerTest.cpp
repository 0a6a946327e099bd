#include "runner/PeerLines.h"
#include "runner/ShellCommand.h"
#include "testing/HostFixture.h"
#include "testing/NonRegularFiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace
{

const std::string DEMO_MODS = VELLUMRUN_FIXTURES_DIR "/../../examples/mods";
const char* const EXPORT_FILES[] = {"Vellumrun_Sublime_Complementition_Dictionary.txt",
                                    "Vellumrun_Table_Conditions.html", "Vellumrun_Table_Effects.html"};

using runner_tests::RunResult;

// Runs the host program with both output streams captured; `shellPrefix` goes before it
// in the shell's command line.
RunResult runHost(const std::string& arguments, const std::string& shellPrefix = "")
{
    return runner_tests::runShellCommand(shellPrefix + VELLUMRUN_HOST_BINARY + " " + arguments);
}

// Whether the lines stand in the output in this order (each after the start of the one before).
::testing::AssertionResult containsInOrder(const std::string& output, const std::vector<std::string>& lines)
{
    std::size_t position = 0;
    for (const std::string& line : lines)
    {
        position = output.find(line, position);
        if (position == std::string::npos)
        {
            return ::testing::AssertionFailure() << line << "\nin order in:\n" << output;
        }
        ++position;
    }
    return ::testing::AssertionSuccess();
}

TEST(Runner, PlaysThePluginLifecycleAndPrintsTheLogWithSeverities)
{
    const RunResult result = runHost(std::string("--plugins ") + VELLUMRUN_PLUGIN_DIR + " --seconds 0.1");
    EXPECT_EQ(result.exitCode, 0) << result.output;
    for (const char* line : {"[INFO] ----Loading plugin Vellumrun Plugin----\n", "[INFO]     Built ",
                             "[INFO] Start Shutdown of Vellumrun Plugin\n",
                             "[INFO] Vellumrun Plugin was shutdown succesfully\n"})
    {
        EXPECT_NE(result.output.find(line), std::string::npos) << line << "\nin:\n" << result.output;
    }
    EXPECT_LT(result.output.find("Loading plugin"), result.output.find("Start Shutdown"));
}

TEST(Runner, ExplainsItsOptions)
{
    const RunResult result = runHost("--help");
    EXPECT_EQ(result.exitCode, 0);
    for (const char* option :
         {"--plugins DIR", "--mods DIR", "--map NAME", "--mode MODE", "--seconds S", "--fps N",
          "--log-level NAME", "--workdir DIR", "--map-state", "--input FILE", "mod.json", "--game-mode NAME",
          "--peer-timeout S", "3 the other peer stopped answering"})
    {
        EXPECT_NE(result.output.find(option), std::string::npos) << option;
    }
    // Every line an input file may hold, and every message it may send with its values.
    for (const char* line :
         {"SECONDS click DOCUMENT ELEMENT_ID",
          "SECONDS key KEY down|up",
          "Escape opens and closes",
          "SECONDS mouse X Y",
          "SECONDS button BUTTON down|up",
          "SECONDS wheel DELTA",
          "SECONDS select [ID ...]",
          "SECONDS gamepad button N down|up",
          "SECONDS gamepad hat DIRECTION",
          "SECONDS gamepad axis N VALUE",
          "SECONDS message NAME VALUE...",
          "em5::Messages::EM5_SPAWN_ENTITY ENTITY_ID\n",
          "em5::Messages::EM5_CHANGE_SELECTION\n",
          "em5::Messages::EM5_ACTION_SPEAK_TO_PERSON [PolicemanId=ID] [PersonId=ID]\n",
          "script::UseEquipment CALLER_ID TARGET_ID [Message=TEXT]\n",
          "script::CommandUsed COMMAND_NAME\n",
          "Scenario::TriggerActivator UNIQUE_ID [units=TEXT]\n",
          "SCENARIO::HotkeyMessage PRESSED [hotkey=TEXT]\n",
          "em5::Messages::EM5_ACTION_LOAD_PERSON_ON_DLK PERSON_ID\n",
          "em5::Messages::EM5_ACTION_JUMPEDOUTOFWINDOW_PERSON PERSON_ID\n",
          "em5::Messages::EM5_ACTION_REPAIRED_OR_USED ENTITY_ID\n",
          "em5::Messages::EM5_ACTION_FIND_ENTITY_FROM_DIVINGSPOT DIVING_SPOT_ID FOUND_ID\n",
          "script::ForceHotReload_EditorOnly\n"})
    {
        EXPECT_NE(result.output.find(line), std::string::npos) << line;
    }
}

// Temporary folders for the host program's files.
class RunnerPlayTest : public host::testing::HostFixture
{
protected:
    // The working folder is the test's temporary folder unless `workdir` names another.
    std::string playArguments(const std::string& mods, const std::filesystem::path& workdir = {})
    {
        return std::string("--plugins ") + VELLUMRUN_PLUGIN_DIR + " --mods " + mods + " --workdir " +
               (workdir.empty() ? temporaryFolder() : workdir).string() + " --log-level INFO";
    }

    struct RefusedContent
    {
        std::vector<std::pair<std::string, std::string>> files; // path in the mod, content
        std::string message;
    };

    // Each case's files make the mod "m"; the host refuses to play it with exit code 2 and the message.
    void expectRefused(const std::vector<RefusedContent>& cases)
    {
        for (const RefusedContent& testCase : cases)
        {
            SCOPED_TRACE(testCase.message);
            const std::filesystem::path mods = temporaryFolder() / "mods";
            std::filesystem::remove_all(mods);
            for (const auto& [file, content] : testCase.files)
            {
                std::filesystem::create_directories((mods / "m" / file).parent_path());
                std::ofstream(mods / "m" / file) << content;
            }
            const RunResult result = runHost(playArguments(mods.string()) + " --map m/broken");
            EXPECT_EQ(result.exitCode, 2) << result.output;
            EXPECT_NE(result.output.find(testCase.message), std::string::npos) << result.output;
        }
    }

    // A map of two entities whose second, 52, has these components.
    static std::string brokenMap(const std::string& fields, const std::string& components)
    {
        return R"({"LocalAssetName": "m/broken", )" + fields +
               R"("Entities": [{"Id": 7}, {"Id": 52, "Components": )" + components + "}]}";
    }

    // The mod "m" (or another) in the mods folder of this test, whose GAME_STARTUP script is
    // `script`; its maps and prefabs are the test's to write.
    std::filesystem::path writeGameMod(const std::string& script, const std::string& modName = "m")
    {
        const std::filesystem::path mod = temporaryFolder() / "mods" / modName;
        for (const char* folder : {"maps", "prefabs", "x64/vellumrun/scripts"})
        {
            std::filesystem::create_directories(mod / folder);
        }
        std::ofstream(mod / "x64" / "vellumrun" / "MapScript.json")
            << R"({"MapScripts": {"S": {"Path": "scripts/s.txt", "Mode": "GAME_STARTUP", "Maps": ["All"]}}})";
        std::ofstream(mod / "x64" / "vellumrun" / "scripts" / "s.txt") << script;
        return mod;
    }

    // The demo on its harbour map with the demo's input file; as the demo's run script does,
    // its scripts reach the mods from the working folder.
    RunResult playHarbourWithDemoInput(int seconds)
    {
        std::filesystem::create_directory_symlink(std::filesystem::absolute(DEMO_MODS),
                                                  temporaryFolder() / "mods");
        return runHost(playArguments(DEMO_MODS) + " --map demo/map/harbour --seconds " +
                       std::to_string(seconds) + " --input " + DEMO_MODS + "/demo/input/harbour.txt");
    }

    // A mods folder of tests/fixtures/mods played on its map m/map/yard: it plays to its end and
    // prints the lines in this order.
    void expectFixturePlays(const std::string& mods, const std::string& seconds,
                            const std::vector<std::string>& lines)
    {
        SCOPED_TRACE(mods);
        const RunResult result = runHost(playArguments(VELLUMRUN_FIXTURES_DIR "/mods/" + mods) +
                                         " --map m/map/yard --seconds " + seconds);
        ASSERT_EQ(result.exitCode, 0) << result.output;
        EXPECT_TRUE(containsInOrder(result.output, lines));
    }

    // A mods folder of tests/fixtures/mods played on its map m/map/yard with its input file
    // m/input/yard.txt.
    RunResult playFixtureWithInput(const std::string& mods, const std::string& seconds)
    {
        const std::string folder = VELLUMRUN_FIXTURES_DIR "/mods/" + mods;
        return runHost(playArguments(folder) + " --map m/map/yard --seconds " + seconds + " --input " +
                       folder + "/m/input/yard.txt");
    }

    // One of the demo's scripts as the GAME_STARTUP script of the test's mod, played with the
    // demo's input file.
    RunResult playDemoScriptWithDemoInput(const std::string& scriptFile)
    {
        std::ifstream demo(DEMO_MODS + "/demo/x64/vellumrun/scripts/" + scriptFile);
        std::ostringstream script;
        script << demo.rdbuf();
        writeGameMod(script.str());
        return runHost(playArguments((temporaryFolder() / "mods").string()) + " --seconds 4 --input " +
                       DEMO_MODS + "/demo/input/harbour.txt");
    }
};

// Every entry of the demo's MapScript.json names its script with one "Path".
std::size_t demoMapScriptCount()
{
    std::ifstream file(DEMO_MODS + "/demo/x64/vellumrun/MapScript.json");
    const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    std::size_t count = 0;
    for (std::size_t at = text.find("\"Path\""); at != std::string::npos; at = text.find("\"Path\"", at + 1))
    {
        ++count;
    }
    return count;
}

void expectInOrder(const std::string& output, const std::vector<std::string>& lines)
{
    EXPECT_TRUE(containsInOrder(output, lines));
}

TEST_F(RunnerPlayTest, PlaysTheDemoModInAGameAndWritesTheDocumentationIntoItsWorkingFolder)
{
    // As the demo's run script does: its scripts reach the mods from the working folder.
    std::filesystem::create_directory_symlink(std::filesystem::absolute(DEMO_MODS),
                                              temporaryFolder() / "mods");
    const RunResult result = runHost(playArguments(DEMO_MODS) + " --map demo/map/harbour --seconds 4");
    ASSERT_EQ(result.exitCode, 0) << result.output;
    // The harbour log's own script writes a JSON file, reads it back and runs a watch for a while.
    expectInOrder(result.output, {"[INFO] Harbour log read back: Brindle Quay with 3 crates\n",
                                  "[INFO] Harbour watch: all quiet.\n", "[INFO] Harbour watch over.\n"});
    EXPECT_EQ(result.output.find("Harbour watch: all quiet.", result.output.find("Harbour watch over.")),
              std::string::npos);
    std::ifstream written(temporaryFolder() / "harbour_log.json");
    std::ostringstream json;
    json << written.rdbuf();
    EXPECT_EQ(
        json.str(),
        "{\n    \"harbour\": {\n        \"name\": \"Brindle Quay\",\n        \"crates\": \"3\"\n    },\n"
        "    \"ships\": [\n        \"Heron\",\n        \"Gull\"\n    ]\n}\n");
    expectInOrder(result.output,
                  {"[INFO] ***** MapscriptManager created " + std::to_string(demoMapScriptCount()) +
                       " mapscripts *****\n",
                   // The house by the quay starts on its ground floor; its MAP_STARTUP script tours it.
                   "[ENTITY] 11 hidden\n[ENTITY] 12 hidden\n",
                   "[INFO] Local Name: \"Welcome\" Global Name: \"demo/scripts/demo.txt/Welcome\"",
                   "[HINT] Welcome to the harbour. The countdown starts.\n",
                   "[HINT] Two crates are tied to the quay.\n",
                   // A component made by its class id and an array property filled by name.
                   "[INFO] Id 1819133511 belongs to em5::BuildingComponent\n[INFO] 0: 7\n[INFO] 1: 6\n",
                   "[HINT] Every palm lights the house.\n",
                   "[HINT] The house door is closed. The tour starts on the ground floor.\n",
                   // The fire station: siren, door and tow car.
                   "[SOUND] siren on on entity 104\n[DOOR] 105 open\n"
                   "[TOWING] entity 106: picked up by the tow car\n",
                   "[HINT] Still counting.\n", "[ENTITY] 10 hidden\n[ENTITY] 11 shown\n",
                   "[HINT] A crate came loose from the quay.\n", "[HINT] Still counting.\n",
                   "[ENTITY] 11 hidden\n[ENTITY] 12 shown\n",
                   // The camera flies over the harbour and comes to rest 15 above the last waypoint.
                   "[CAMERA] camera entity 100 at 40 20 60, turned 90 -40 0\n", "[HINT] Lift-off!\n",
                   "[ENTITY] 12 hidden\n[ENTITY] 10 shown\n[HINT] Back on the ground floor.\n",
                   // Spawned, named, listed, moved, turned and linked on the way.
                   "[MAP] 33 entities\n[MAP] 1 \"Quay\" at (0 0 0) turned (0 0 0)\n"
                   "[MAP] 2 \"\" at (30 0 -12) turned (180 0 0)\n"
                   "[MAP] 10 \"\" at (30 0 -12) turned (0 0 0)\n"
                   "[MAP] 11 \"\" at (30 4 -12) turned (0 0 0) hidden\n"
                   "[MAP] 12 \"\" at (30 8 -12) turned (0 0 0) hidden\n"
                   "[MAP] 13 \"\" at (30 0 -9) turned (0 0 0)\n"
                   "[MAP] 20 \"\" at (0 0 20) turned (90 0 0)\n"
                   "[MAP] 21 \"\" at (10 0 20) turned (0 0 0)\n"
                   "[MAP] 22 \"\" at (0 0 20) turned (0 0 0)\n"
                   "[MAP] 100 \"\" at (40 20 59.999) turned (89.998 -40 0)\n"
                   "[MAP] 101 \"\" at (0 0 0) turned (0 0 0)\n"
                   "[MAP] 102 \"\" at (40 0 0) turned (0 0 0)\n"
                   "[MAP] 103 \"\" at (40 5 60) turned (0 0 0)\n"
                   "[MAP] 104 \"\" at (20 0 10) turned (0 0 0)\n"
                   "[MAP] 105 \"\" at (20 0 12) turned (0 0 0)\n"
                   "[MAP] 106 \"\" at (24 0 10) turned (0 0 0)\n"
                   "[MAP] 120 \"fishing boat\" at (40 0 30) turned (0 0 0)\n"
                   "[MAP] 121 \"fisherman\" at (38 0 28) turned (0 0 0)\n"
                   "[MAP] 122 \"harbour e-box\" at (44 0 26) turned (0 0 0)\n"
                   "[MAP] 123 \"harbour basin\" at (50 -2 20) turned (0 0 0)\n"
                   "[MAP] 124 \"dock hand\" at (42 0 24) turned (0 0 0)\n"
                   "[MAP] 125 \"warehouse\" at (60 0 30) turned (0 0 0)\n"
                   "[MAP] 126 \"stacked crates\" at (62 0 33) turned (0 0 0)\n"
                   // The dock worker ran to the pier; the buoy faded out.
                   "[MAP] 150 \"\" at (-15 0 25) turned (0 0 0)\n"
                   "[MAP] 151 \"\" at (20 0 40) turned (0 0 0) hidden\n"
                   "[MAP] 152 \"\" at (5 0 25) turned (90 0 0)\n"
                   "[MAP] 210 \"Harbour lamp\" at (6 0 -10) turned (0 0 0)\n"
                   "[MAP] 170 \"\" at (36 0 -20) turned (90 0 0)\n"
                   "[MAP] 3 \"Near crate\" at (4 0 -3) turned (90 0 0) parent 1\n"
                   "[MAP] 4 \"Loose crate\" at (0 0 -3) turned (90 0 0)\n"
                   "[MAP] 5 \"Crate\" at (2 0 -3) turned (90 0 0)\n"
                   "[MAP] 6 \"Palm by the quay\" at (2 0 2) turned (45 0 0)\n"
                   "[MAP] 7 \"\" at (50 0 50) turned (0 0 0)\n",
                   "[INFO] DoShutdown Started\n", "[INFO] Vellumrun Plugin was shutdown succesfully\n"});
    EXPECT_EQ(result.output.find("EditorHello"), std::string::npos);
    // The export names effects no set builds yet; everything else is the demo's own doing.
    std::istringstream lines(result.output);
    for (std::string line; std::getline(lines, line);)
    {
        if (line.find("AddToDictionary cant find: ") != std::string::npos)
        {
            continue;
        }
        for (const char* fault : {"[MS] Error", "Command is invalid", "cant read your"})
        {
            EXPECT_EQ(line.find(fault), std::string::npos) << line;
        }
    }
    for (const char* file : EXPORT_FILES)
    {
        EXPECT_TRUE(std::filesystem::exists(temporaryFolder() / file)) << file;
    }
}

// A file of the export is written whole or not at all: under the limit none is, each is named once.
TEST_F(RunnerPlayTest, AFileSizeLimitLeavesTheDocumentationUnwrittenAndTheHostPlaysOn)
{
    // The shell counts the limit in blocks of 512 or 1,024 bytes; the export is far longer.
    const RunResult result = runHost(std::string("--plugins ") + VELLUMRUN_PLUGIN_DIR +
                                         " --seconds 0.1 --workdir " + temporaryFolder().string(),
                                     "ulimit -f 1 && exec ");
    EXPECT_EQ(result.exitCode, 0) << result.output;
    EXPECT_NE(result.output.find("[INFO] Vellumrun Plugin was shutdown succesfully\n"), std::string::npos)
        << result.output;
    for (const char* file : EXPORT_FILES)
    {
        EXPECT_FALSE(std::filesystem::exists(temporaryFolder() / file)) << file;
        EXPECT_NE(result.output.find(std::string("[WARNING] ") + file +
                                     ": cannot write file: File too large, the documentation export is not "
                                     "written to it\n"),
                  std::string::npos)
            << result.output;
    }
    EXPECT_TRUE(std::filesystem::is_empty(temporaryFolder())) << "no part of a file is left behind";
}

std::string fileText(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// What may lie at a name the plug-in writes in the working folder, how to make it and how to see
// that it was left as it was.
struct NonRegularKind
{
    const char* name;
    void (*make)(const std::filesystem::path& at, const std::filesystem::path& outside);
    bool (*unchanged)(const std::filesystem::path& at, const std::filesystem::path& outside);
};
const NonRegularKind NON_REGULAR_KINDS[] = {
    {"pipe",
     [](const std::filesystem::path& at, const std::filesystem::path&)
     { host::testing::makeSpecialFile(at, host::testing::SpecialFile::NAMED_PIPE); },
     [](const std::filesystem::path& at, const std::filesystem::path&)
     { return std::filesystem::is_fifo(std::filesystem::symlink_status(at)); }},
    {"link to a file outside",
     [](const std::filesystem::path& at, const std::filesystem::path& out)
     { std::filesystem::create_symlink(out / "target.txt", at); },
     [](const std::filesystem::path& at, const std::filesystem::path& out)
     { return std::filesystem::read_symlink(at) == out / "target.txt"; }},
    {"dangling link",
     [](const std::filesystem::path& at, const std::filesystem::path& out)
     { std::filesystem::create_symlink(out / "made.txt", at); },
     [](const std::filesystem::path& at, const std::filesystem::path& out)
     { return std::filesystem::read_symlink(at) == out / "made.txt"; }},
    {"folder",
     [](const std::filesystem::path& at, const std::filesystem::path&)
     { std::filesystem::create_directory(at); },
     [](const std::filesystem::path& at, const std::filesystem::path&)
     { return std::filesystem::is_directory(at) && std::filesystem::is_empty(at); }},
    // At the log's folder: what is written beneath it would land outside.
    {"link to a folder outside",
     [](const std::filesystem::path& at, const std::filesystem::path& out)
     { std::filesystem::create_directory_symlink(out, at); },
     [](const std::filesystem::path& at, const std::filesystem::path& out)
     { return std::filesystem::read_symlink(at) == out; }},
};

class RunnerNonRegularFileTest : public RunnerPlayTest, public ::testing::WithParamInterface<NonRegularKind>
{
};

// One process per kind: each plays a game for every name the plug-in writes.
INSTANTIATE_TEST_SUITE_P(Kinds, RunnerNonRegularFileTest, ::testing::ValuesIn(NON_REGULAR_KINDS),
                         [](const ::testing::TestParamInfo<NonRegularKind>& kindInfo)
                         {
                             std::string name = kindInfo.param.name;
                             std::replace(name.begin(), name.end(), ' ', '_');
                             return name;
                         });

// The documentation export and the multiplayer log write into the working folder, where a pipe,
// a link or a folder may lie at one of their names, or at the log's folder itself: it is neither
// waited on nor written through, it is named once, and the game and the other files go on.
TEST_P(RunnerNonRegularFileTest, AWorkingFolderFileThatIsNoRegularFileOfItsOwnIsNamedOnceAndLeftAsItIs)
{
    namespace fs = std::filesystem;
    const NonRegularKind& kind = GetParam();
    const fs::path play = temporaryFolder() / "play";
    const fs::path outside = temporaryFolder() / "outside";
    const fs::path logFolder = "vellumrun";
    const std::string outsideText = "kept outside\n";
    const char* const logFiles[] = {"Player1.txt", "Player2.txt", "Player3.txt", "Player4.txt",
                                    "Player Mixed.txt"};
    struct Name
    {
        fs::path file; // in the working folder
        std::string line;
    };
    std::vector<Name> names;
    for (const char* file : EXPORT_FILES)
    {
        names.push_back({file, std::string("[WARNING] ") + file +
                                   ": not a regular file, the documentation export is not written to it\n"});
    }
    for (const char* file : logFiles)
    {
        names.push_back(
            {logFolder / file, "[WARNING] " + (play / logFolder / file).string() +
                                   ": not a regular file, the multiplayer log is not written to it\n"});
    }
    // A folder is what belongs there.
    if (std::string_view(kind.name) != "folder")
    {
        names.push_back({logFolder, "[WARNING] " + (play / logFolder).string() +
                                        ": not a folder, the multiplayer log is not written to it\n"});
    }
    // The map's core entity carries the log from the start; the script writes a line at once and
    // one in a later frame.
    const fs::path mod = writeGameMod("InitNewTrigger(\"First\", true, false);\n{\n\tInitConditions();\n"
                                      "\t\tAlways();\n\tInitEffects();\n\t\tSetComponentProperty(\"0\", "
                                      "\"script::MP_LOG_COMPONENT\", \"Incoming Message\", \"first\");\n}\n"
                                      "InitNewTrigger(\"Later\", true, false);\n{\n\tInitConditions();\n"
                                      "\t\tTimer(0.2);\n\tInitEffects();\n\t\tSetComponentProperty(\"0\", "
                                      "\"script::MP_LOG_COMPONENT\", \"Incoming Message\", \"later\");\n"
                                      "\t\tSendHint(\"The game plays on.\");\n}\n");
    std::ofstream(mod / "maps" / "yard.json")
        << R"({"LocalAssetName": "m/map/yard", "Entities": [{"Id": 0, "Components": {"script::MP_LOG_COMPONENT": {}}}]})";
    const std::string arguments = std::string("--plugins ") + VELLUMRUN_PLUGIN_DIR + " --mods " +
                                  (temporaryFolder() / "mods").string() + " --workdir " + play.string() +
                                  " --map m/map/yard --seconds 0.5";
    for (const Name& name : names)
    {
        SCOPED_TRACE(name.file.string() + " as a " + kind.name);
        fs::remove_all(play);
        fs::remove_all(outside);
        fs::create_directories(play / logFolder);
        fs::create_directories(outside);
        std::ofstream(outside / "target.txt") << outsideText;
        fs::remove(play / name.file);
        kind.make(play / name.file, outside);

        const RunResult result = runHost(arguments, "timeout 60 ");
        EXPECT_EQ(result.exitCode, 0) << result.output;
        EXPECT_NE(result.output.find("[HINT] The game plays on.\n"), std::string::npos) << result.output;
        std::size_t named = 0;
        for (std::size_t at = result.output.find(name.line); at != std::string::npos;
             at = result.output.find(name.line, at + 1))
        {
            ++named;
        }
        EXPECT_EQ(named, 1u) << name.line << "in:\n" << result.output;

        EXPECT_TRUE(kind.unchanged(play / name.file, outside));
        EXPECT_EQ(fileText(outside / "target.txt"), outsideText);
        EXPECT_EQ(std::distance(fs::directory_iterator(outside), fs::directory_iterator()), 1);
        for (const Name& other : names)
        {
            // The files in a refused folder are not there to look at.
            if (other.file != name.file && other.file.parent_path() != name.file)
            {
                EXPECT_EQ(fs::symlink_status(play / other.file).type(),
                          other.file == logFolder ? fs::file_type::directory : fs::file_type::regular)
                    << other.file;
            }
        }
        for (const char* written : {"Player1.txt", "Player Mixed.txt"})
        {
            if (name.file != logFolder && name.file.filename() != written)
            {
                const std::string lines = fileText(play / logFolder / written);
                EXPECT_EQ(std::count(lines.begin(), lines.end(), '\n'), 2) << written;
            }
        }
    }
}

TEST_F(RunnerPlayTest, PlaysTheDemosFireEventFromStartToWin)
{
    const RunResult result = runHost(playArguments(DEMO_MODS) + " --map demo/map/harbour --seconds 4");
    ASSERT_EQ(result.exitCode, 0) << result.output;
    expectInOrder(result.output,
                  {"[EVENT] event 1: started\n[EVENT] event 1: named Harbour fire\n"
                   "[SUPERVISOR] EVENT_HARBOUR_FIRE\n"
                   "[OBJECTIVE] event 1: Put out the boat (0 / 1)\n"
                   "[OBJECTIVE] event 1: Care for the fisherman (0 / 1)\n"
                   "[OBJECTIVE] event 1: dead persons 0/1\n"
                   "[FIRE] start on entity 120 for event 1\n"
                   "[INJURY] BURN_3_GRADE on entity 121 for event 1\n",
                   "[OBJECTIVE] event 1: Put out the boat (1 / 1)\n"
                   "[OBJECTIVE] event 1: Care for the fisherman (1 / 1)\n",
                   "[EVENT] event 1: won Harbour fire\n", "[HINT] The harbour fire event is over.\n"});
}

TEST_F(RunnerPlayTest, PlaysTheDemosStormEventFromStartToLoss)
{
    const RunResult result = runHost(playArguments(DEMO_MODS) + " --map demo/map/harbour --seconds 4");
    ASSERT_EQ(result.exitCode, 0) << result.output;
    expectInOrder(result.output,
                  {"[EVENT] event 2: started\n[EVENT] event 2: named Storm damage\n"
                   "[HINT] A storm has hit the harbour.\n[EBOX] broken on entity 122\n"
                   "[OBJECTIVE] event 2: EM5_EVENTOBJECTIVE_38 0/1\n"
                   "[DIVING] spot on entity 123: ready for event 2\n"
                   "[OBJECTIVE] event 2: Suchen sie mit einem Taucher nach Personen und Objekten (0 / 1)\n"
                   "[FIRE] start on entity 126 for event 2\n[EXPLOSION] entity 125\n"
                   "[OBJECTIVE] event 2: dead persons 0/1\n"
                   "[INJURY] BROKEN_LEG on entity 124, collapsed for event 2\n",
                   "[INJURY] death of entity 124 for event 2\n",
                   "[OBJECTIVE] event 2: dead persons 1/1\n[EVENT] event 2: lost Storm damage\n",
                   "[HINT] The storm damage event is over.\n"});
}

TEST_F(RunnerPlayTest, PlaysTheDemosUnitSceneOneActionAfterTheOther)
{
    const RunResult result = runHost(playArguments(DEMO_MODS) + " --map demo/map/harbour --seconds 4");
    ASSERT_EQ(result.exitCode, 0) << result.output;
    expectInOrder(result.output, {"[HINT] The ambulance is on duty.\n",
                                  "[HINT] The medic's plan: 20:  em5::MoveAction (100) qsf::WaitAction (100) "
                                  "em5::TurnToAction (100) script::PlayLocalSoundWithCustomVolume (100)\n",
                                  "[ACTION] start em5::MoveAction on entity 20\n",
                                  "[ACTION] finish em5::MoveAction on entity 20\n",
                                  "[ACTION] start qsf::WaitAction on entity 20\n",
                                  "[ACTION] finish qsf::WaitAction on entity 20\n",
                                  "[ACTION] start em5::TurnToAction on entity 20\n",
                                  "[ACTION] finish em5::TurnToAction on entity 20\n",
                                  "[ACTION] start script::PlayLocalSoundWithCustomVolume on entity 20\n",
                                  "[SOUND] play audio/whistle.ogg on entity 20 at volume 0.6\n",
                                  "[ACTION] finish script::PlayLocalSoundWithCustomVolume on entity 20\n",
                                  // The medic stands at the ambulance, facing the pier.
                                  "[MAP] 20 \"\" at (0 0 20) turned (90 0 0)\n"});
}

TEST_F(RunnerPlayTest, PlaysTheDemosHarbourUnitsWithLightsOverlaysAnimationAndFade)
{
    const RunResult result = runHost(playArguments(DEMO_MODS) + " --map demo/map/harbour --seconds 4");
    ASSERT_EQ(result.exitCode, 0) << result.output;
    expectInOrder(result.output,
                  {"[LIGHT] blue lights on on entity 150\n", "[LIGHT] blinker left on entity 150\n",
                   "[SUPERVISOR] supervisor/harbour_shift\n", "[GUI] mouse cursor: icon hand\n",
                   "[OVERLAY] show icon 25 on entity 152\n", "[OVERLAY] show bar 1 on entity 152\n",
                   "[FADE] entity 151: fade out over 1.5 s\n",
                   "[SOUND] play audio/horn.ogg on entity 150 at volume 1\n",
                   "[ANIMATION] play em5/skeleton/default/male_cheer on entity 152\n",
                   "[ANIMATION] end em5/skeleton/default/male_cheer on entity 152\n",
                   "[ACTION] start em5::MoveAction on entity 152\n",
                   "[FADE] entity 151: faded out\n[ENTITY] 151 hidden\n",
                   "[ACTION] finish em5::MoveAction on entity 152\n",
                   "[OVERLAY] hide icon 25 on entity 152\n", "[OVERLAY] hide bar 1 on entity 152\n",
                   "[LIGHT] blinker off on entity 150\n", "[HINT] The dock worker stands at 5 0 25\n",
                   "[GUI] mouse cursor: default\n",
                   // He raises his arm, a bone of the skeleton the map gives him.
                   "[BONE] Arm_Right on entity 152: position 0.3 0.5 0, orientation 0.315 0 0 0.949, "
                   "scale 1 1 1\n"});
}

TEST_F(RunnerPlayTest, PrintsTheMapStateInCreationOrderWhenPlayEndsUnlessSwitchedOff)
{
    const std::filesystem::path mod = writeGameMod(R"(InitNewTrigger("Go", true, false);
{
	InitConditions();
		Always();
	InitEffects();
		SpawnObject("m/prefab/box", "Boxes", true, "1 2 3", true, "90 0 0", "");
		LinkEntityToParent("Boxes", "5");
		SetName("Boxes", "Box");
}
)");
    std::ofstream(mod / "maps" / "yard.json") << R"({"LocalAssetName": "m/map/yard", "Entities": [
        {"Id": 5, "Components": {"qsf::TransformComponent": {"Position": "7 0 -1.25"}}},
        {"Id": 6}]})";
    std::ofstream(mod / "prefabs" / "box.json")
        << R"({"LocalAssetName": "m/prefab/box", "Components": ["qsf::TransformComponent"]})";
    const std::string arguments =
        playArguments((temporaryFolder() / "mods").string()) + " --map m/map/yard --seconds 0.1";

    const RunResult result = runHost(arguments);
    ASSERT_EQ(result.exitCode, 0) << result.output;
    // A spawned entity takes the first free id but comes last; no transform, no placement.
    const std::string state = "[MAP] 3 entities\n"
                              "[MAP] 5 \"\" at (7 0 -1.25) turned (0 0 0)\n"
                              "[MAP] 6 \"\"\n"
                              "[MAP] 1 \"Box\" at (1 2 3) turned (90 0 0) parent 5\n";
    const std::size_t printed = result.output.find(state);
    ASSERT_NE(printed, std::string::npos) << result.output;
    EXPECT_LT(printed, result.output.find("[INFO] DoShutdown Started"));

    const RunResult quiet = runHost(arguments + " --map-state off");
    ASSERT_EQ(quiet.exitCode, 0) << quiet.output;
    EXPECT_EQ(quiet.output.find("[MAP] 3 entities"), std::string::npos) << quiet.output;
    EXPECT_EQ(quiet.output.find("[MAP] 5 "), std::string::npos) << quiet.output;
}

// Content chooses texts the host prints: a line feed in one is printed as \n, so that no text
// can start a line of its own that looks like the host's, in one- and two-player sessions.
TEST_F(RunnerPlayTest, PrintsEachTextFromContentOnTheLineItBelongsTo)
{
    const std::filesystem::path mod = writeGameMod(R"(InitNewTrigger("Forge", true, false);
{
	InitConditions();
		Always();
	InitEffects();
		ReadJson("Read", "forged.json");
		GetValueFromJson("Read", "hint", "Hint", "std::string");
		GetValueFromJson("Read", "log", "Log", "std::string");
		SendHint(svar(Hint));
		DoLogEntry("INFO", svar(Log));
}
)");
    std::ofstream(temporaryFolder() / "forged.json")
        << R"({"hint": "b\n[HINT] forged by json", "log": "c\r\n[HINT] forged by a log entry\u001b"})";
    std::ofstream(mod / "maps" / "yard.json") << R"({"LocalAssetName": "m/map/yard", "Entities": [
        {"Id": 1, "Components": {"qsf::MetadataComponent": {"Name": "a\n[HINT] forged by the map"}}}]})";
    struct Case
    {
        const char* source;
        const char* printed; // one whole line, after the peer's prefix if any
    };
    const Case cases[] = {
        {"a hint text read from JSON", "[HINT] b\\n[HINT] forged by json"},
        {"a log entry, with a carriage return and an escape",
         "[INFO] c\\x0D\\n[HINT] forged by a log entry\\x1B"},
        {"a map entity's name", "[MAP] 1 \"a\\n[HINT] forged by the map\""},
    };
    for (const char* peers : {"1", "2"})
    {
        SCOPED_TRACE(std::string("peers ") + peers);
        const RunResult result = runHost(playArguments((temporaryFolder() / "mods").string()) +
                                         " --map m/map/yard --seconds 0.1 --peers " + peers);
        ASSERT_EQ(result.exitCode, 0) << result.output;
        std::vector<std::string> lines;
        std::istringstream output(result.output);
        for (std::string line; std::getline(output, line);)
        {
            // Behind the peer's own prefix in a two-player session.
            if (line.rfind("[P0] ", 0) == 0 || line.rfind("[P1] ", 0) == 0)
            {
                line.erase(0, 5);
            }
            EXPECT_NE(line.rfind("[HINT] forged", 0), 0u) << line;
            lines.push_back(line);
        }
        for (const Case& row : cases)
        {
            EXPECT_NE(std::find(lines.begin(), lines.end(), row.printed), lines.end())
                << row.source << ": " << row.printed << "\nin:\n"
                << result.output;
        }
    }
}

// What the game reads from its meshes and units, a map gives: the crane's skeleton, the fire
// truck's equipment, the firefighter's logic and his mask change in progress.
TEST_F(RunnerPlayTest, PlaysTheBonesEquipmentAndSuitsAMapGivesItsEntities)
{
    struct Case
    {
        std::string mods;               // a folder of tests/fixtures/mods
        std::vector<std::string> lines; // in order
    };
    const Case cases[] = {
        {"crane_bones",
         {"[BONE] Jib on entity 1: position 0 8 0, orientation 0.707 0 0.707 0, scale 1 1 1\n",
          "[BONE] Hook on entity 1: position 6 -2 0, orientation 0.707 0 0.707 0, scale 1 1 1\n",
          "[BONE] Jib on entity 1: position 0 8 0, orientation 1 0 0 0, scale 1 1 1\n",
          "[BONE] Hook on entity 1: position 6 -2 0, orientation 0.707 0 0.707 0, scale 2 2 2\n",
          "[BONE] Hook on entity 1: position 6 0 0, orientation 0.707 0 0.707 0, scale 2 2 2\n",
          "[BONE] Hook on entity 1: released\n[BONE] Jib on entity 1: released\n",
          "[HINT] The crane is back under its animations.\n"}},
        {"truck_equipment",
         {"[ACTION] start em5::MoveAction on entity 30\n", "[HINT] ID_HINT_FIREFIGHTER_NORW\n",
          "[ACTION] finish em5::MoveAction on entity 30\n", "[ACTION] start em5::TurnToAction on entity 30\n",
          "[ACTION] finish em5::TurnToAction on entity 30\n",
          "[ACTION] start em5::GetEquipmentAction on entity 30\n",
          "[ACTION] finish em5::GetEquipmentAction on entity 30\n",
          // The firefighter stands at the truck.
          "[MAP] 30 \"Firefighter\" at (10 0 0)"}},
        {"fetched_axe",
         {"[ACTION] start em5::GetEquipmentAction on entity 30\n",
          "[ACTION] finish em5::GetEquipmentAction on entity 30\n", "[HINT] The firefighter holds the axe.\n",
          "[MAP] 30 \"Firefighter\" at (10 0 0)", "[MAP] 1 \"axe\"", "parent 30\n"}},
        // The nearer helicopter flies; the landed one carries the axe in its inventory.
        {"helicopter_equipment",
         {"[ACTION] start em5::MoveAction on entity 30\n",
          "[ACTION] finish em5::GetEquipmentAction on entity 30\n",
          "[HINT] The firefighter holds the axe from the helicopter.\n",
          "[MAP] 30 \"Firefighter\" at (10 0 0)", "[MAP] 1 \"axe\"", "parent 30\n"}},
        {"suit_lock",
         {"[ACTION] start em5::ChangeMaskAction on entity 30\n",
          "[ACTION] start em5::ChangeMaskAction on entity 31\n", "[HINT] Firefighters keep their suits on.\n",
          "[ACTION] abort em5::ChangeMaskAction on entity 30\n",
          "[ACTION] finish em5::ChangeMaskAction on entity 31\n"}},
    };
    for (const Case& testCase : cases)
    {
        expectFixturePlays(testCase.mods, "5", testCase.lines);
    }
}

// The game-startup script starts before the game has finished starting; the game's messages reach
// it all the same.
TEST_F(RunnerPlayTest, AGameStartupScriptHearsTheGamesMessages)
{
    const RunResult result = playFixtureWithInput("startup_messages", "2");
    ASSERT_EQ(result.exitCode, 0) << result.output;
    expectInOrder(result.output,
                  {"[INPUT] message em5::Messages::EM5_SPAWN_ENTITY 20\n", "[HINT] A unit has arrived.\n",
                   "[INPUT] message script::UseEquipment 30 40 Message=axe1\n",
                   "[HINT] The firefighter swings his axe.\n"});
}

TEST_F(RunnerPlayTest, ShowsTheTimeOfDayAndSwitchesToTheMapAScriptLoads)
{
    const std::filesystem::path mod = writeGameMod(R"(InitNewTrigger("Go", true, false);
InitConditions();
Always();
InitEffects();
SetDayTime(18, 45);
LoadMap("m/map/nowhere");
InitNewTrigger("Later", true, false);
InitConditions();
Timer(0.2);
InitEffects();
LoadMap("m/map/pier");
)");
    std::ofstream(mod / "maps" / "yard.json") << R"({"LocalAssetName": "m/map/yard", "Entities": [
        {"Id": 0, "Components": {"qsf::game::TimeOfDayComponent": {}}},
        {"Id": 1, "Components": {"qsf::TransformComponent": {}, "qsf::CameraComponent": {}}}]})";
    std::ofstream(mod / "maps" / "pier.json")
        << R"({"LocalAssetName": "m/map/pier", "Entities": [{"Id": 9}]})";
    const RunResult result =
        runHost(playArguments((temporaryFolder() / "mods").string()) + " --map m/map/yard --seconds 0.5");
    ASSERT_EQ(result.exitCode, 0) << result.output;
    expectInOrder(result.output,
                  {"[TIME] time of day: set to 18:45:00\n", "[MAP] start game: freeplay on m/map/nowhere\n",
                   "[MAP] m/map/nowhere: no mounted mod holds this map, the game goes on\n",
                   "[MAP] start game: freeplay on m/map/pier\n", "[INFO] DoShutdown Started\n",
                   "[MAP] m/map/pier: loaded, the new game starts\n", "[MAP] 1 entities\n[MAP] 9 \"\"\n"});
}

// A switch is carried out between frames for the frame's last request, and only to a map that a
// mounted mod holds and that can be played: a prefab's name leaves the game as it is, and a map
// that cannot be read is found so before the running game shuts down (quietly: the check shows
// nothing of the map), then stops play.
TEST_F(RunnerPlayTest, ASwitchCarriesOutTheFramesLastRequestToAMapThatCanBePlayed)
{
    struct Case
    {
        std::string effects;
        int exitCode;
        std::vector<std::string> inOrder;
        std::vector<std::string> absent;
        // The game shuts down only after this line.
        std::string shutDownAfter;
    };
    const std::string badFile = (temporaryFolder() / "mods" / "m" / "maps" / "bad.json").string();
    const std::string yardState = "[MAP] 1 entities\n[MAP] 1 \"Yard\"\n";
    const std::string crewWarning = "[WARNING] map " +
                                    (temporaryFolder() / "mods" / "m" / "maps" / "crew.json").string() +
                                    ", order info RTW: its start personnel Medic is no order info of the "
                                    "map, so its crew gets no Medic\n";
    const std::vector<Case> cases = {
        {"LoadMap(\"m/prefab/crate\");",
         0,
         {"[MAP] start game: freeplay on m/prefab/crate\n",
          "[MAP] m/prefab/crate: no mounted mod holds this map, the game goes on\n", yardState},
         {"cannot be read"},
         yardState},
        {"LoadMap(svar(Nothing));",
         0,
         {"[MAP] start game: freeplay on no map\n",
          "[MAP] a map of no name: no mounted mod holds one, the game goes on\n", yardState},
         {"cannot be read"},
         yardState},
        {"LoadMap(\"m/map/bad\");",
         2,
         {"[MAP] start game: freeplay on m/map/bad\n", "[MAP] m/map/bad: cannot be loaded, play stops\n",
          "[INFO] DoShutdown Started\n",
          "vellumrun-host: play stopped: map m/map/bad cannot be loaded: map " + badFile +
              ", entity 6: qsf::TransformComponent must be an object of property values, not a text\n"},
         {"[ENTITY] 5 hidden", "[MAP] 0 entities"},
         "[MAP] m/map/bad: cannot be loaded, play stops\n"},
        {"LoadMap(\"m/map/pier\");\nLoadMap(\"m/map/none\");",
         0,
         {"[MAP] start game: freeplay on m/map/none\n",
          "[MAP] m/map/none: no mounted mod holds this map, the game goes on\n", yardState},
         {"start game: freeplay on m/map/pier"},
         yardState},
        {"LoadMap(\"m/map/none\");\nLoadMap(\"m/map/pier\");",
         0,
         {"[MAP] start game: freeplay on m/map/pier\n", "[INFO] DoShutdown Started\n",
          "[MAP] m/map/pier: loaded, the new game starts\n", "[MAP] 1 entities\n[MAP] 9 \"\"\n"},
         {"start game: freeplay on m/map/none"},
         "[MAP] start game: freeplay on m/map/pier\n"},
        // A mod a script mounts brings its prefabs, which its map's order infos may name.
        {"MountProject(\"off\", \"mounted\");\nLoadMap(\"off/map/base\");",
         0,
         {"[INFO] project was  found off\n", "[PROJECT] package off: mounted with 2 assets\n",
          "[MAP] start game: freeplay on off/map/base\n", "[MAP] off/map/base: loaded, the new game starts\n",
          "[MAP] 1 entities\n[MAP] 3 \"Base\"\n"},
         {"names no prefab", "[ERROR]", "[WARNING]"},
         "[MAP] start game: freeplay on off/map/base\n"},
        // A map is read when it is loaded, once: the crew map's warning comes then, and never
        // from its mod's mounting.
        {"LoadMap(\"m/map/crew\");",
         0,
         {"[MAP] start game: freeplay on m/map/crew\n", crewWarning,
          "[MAP] m/map/crew: loaded, the new game starts\n"},
         {},
         "[MAP] start game: freeplay on m/map/crew\n"},
    };
    for (const Case& row : cases)
    {
        SCOPED_TRACE(row.effects);
        const std::filesystem::path mod =
            writeGameMod("InitNewTrigger(\"Go\", true, false);\nInitConditions();\n"
                         "Timer(0.2);\nInitEffects();\n" +
                         row.effects + "\n");
        std::ofstream(mod / "maps" / "yard.json") << R"({"LocalAssetName": "m/map/yard", "Entities": [
                {"Id": 1, "Components": {"qsf::MetadataComponent": {"Name": "Yard"}}}]})";
        std::ofstream(mod / "maps" / "pier.json")
            << R"({"LocalAssetName": "m/map/pier", "Entities": [{"Id": 9}]})";
        std::ofstream(mod / "maps" / "bad.json") << R"({"LocalAssetName": "m/map/bad", "Entities": [
            {"Id": 5, "Hidden": true}, {"Id": 6, "Components": {"qsf::TransformComponent": "1 2 3"}}]})";
        std::ofstream(mod / "maps" / "crew.json") << R"({"LocalAssetName": "m/map/crew",
            "OrderInfos": {"RTW": {"StartPersonnel": {"Medic": 1}}}, "Entities": [{"Id": 4}]})";
        std::ofstream(mod / "prefabs" / "crate.json")
            << R"({"LocalAssetName": "m/prefab/crate", "Components": ["qsf::TransformComponent"]})";
        const std::filesystem::path off = temporaryFolder() / "mods" / "off";
        std::filesystem::create_directories(off / "maps");
        std::filesystem::create_directories(off / "prefabs");
        std::ofstream(off / "mod.json") << R"({"Mounted": false})";
        std::ofstream(off / "maps" / "base.json") << R"({"LocalAssetName": "off/map/base",
            "OrderInfos": {"RTW": {"Prefab": "off/prefab/rtw", "MaxAvailable": "2"}},
            "Entities": [{"Id": 3, "Components": {"qsf::MetadataComponent": {"Name": "Base"}}}]})";
        std::ofstream(off / "prefabs" / "rtw.json")
            << R"({"LocalAssetName": "off/prefab/rtw", "Components": ["qsf::TransformComponent"]})";
        const RunResult result =
            runHost(playArguments((temporaryFolder() / "mods").string()) + " --map m/map/yard --seconds 0.5");
        EXPECT_EQ(result.exitCode, row.exitCode) << result.output;
        expectInOrder(result.output, row.inOrder);
        const std::size_t crewWarnings = row.effects.find("m/map/crew") != std::string::npos ? 1 : 0;
        EXPECT_EQ(result.output.find(crewWarning), result.output.rfind(crewWarning)) << result.output;
        EXPECT_EQ(result.output.find(crewWarning) != std::string::npos ? 1u : 0u, crewWarnings)
            << result.output;
        for (const std::string& line : row.absent)
        {
            EXPECT_EQ(result.output.find(line), std::string::npos) << line << " in:\n" << result.output;
        }
        EXPECT_GT(result.output.find("[INFO] DoShutdown Started\n"), result.output.find(row.shutDownAfter))
            << result.output;
    }
}

// What a player and the new map's script find when a game starts: the same after a switch from a
// game that did much (a restart of the running map included) as at a direct start on that map, on
// each peer of a two-player session too. The old game spawns or destroys, runs an event with an
// objective and one of an added pool, pauses the simulation, plays a sound, opens a document, shows
// letterboxes, hides the cursor, changes it and the menu bar, raises a unit maximum, selects, shows
// and writes to the loading screen and asks for a spawn-pool person for an event that is not
// there; the new map's script reports through ids, events, objectives, pools, simulation, sounds,
// the selection, unit maximums and order infos, the cursor, the menu bar and its own loading screen,
// spawns the pool's prefab (no spawn-pool person), and the frame report shows what its camera and
// particles do from there; the quay's script frees an id of its map and spawns into it. Hints in
// every frame of its GUI and simulation scripts show where the event check and the sounds' job run
// among the scripts' jobs: an event won, then the GUI script's look at it; a sound's end, then the
// frame its action finishes in.
TEST_F(RunnerPlayTest, ANewGameStartedByASwitchStartsAsADirectStartOnItsMap)
{
    struct Case
    {
        std::string from;
        std::string to;
        // Without, the old game's ids end where the new map names one for its second entity; with,
        // they end past the ids of the quay, whose script frees one of them.
        bool oldGameSpawns = false;
        // The old game destroys an entity whose id the map named past those given so far; a fresh
        // map gives that id to no entity that names none.
        bool oldGameDestroys = false;
        bool twoPeers = false;
    };
    const std::vector<Case> cases = {
        {.from = "m/map/yard", .to = "m/map/yard", .oldGameSpawns = true},
        {.from = "m/map/yard", .to = "m/map/yard"},
        {.from = "m/map/yard", .to = "m/map/yard", .oldGameDestroys = true},
        {.from = "m/map/yard", .to = "m/map/pier", .oldGameSpawns = true},
        {.from = "m/map/pier", .to = "m/map/yard", .oldGameSpawns = true},
        {.from = "m/map/yard", .to = "m/map/quay", .oldGameSpawns = true},
        {.from = "m/map/yard", .to = "m/map/dock", .oldGameSpawns = true, .twoPeers = true},
        {.from = "m/map/dock", .to = "m/map/dock", .twoPeers = true}};
    // The old game's start-up script; it spawns and destroys only when asked, then switches to
    // `target`. Its triggers run on each peer, so that both move.
    auto busyScript = [](const std::string& target, const Case& row)
    {
        return std::string(R"(InitNewTrigger("Busy", true, false, MP_Run_Independend);
{
	InitConditions();
		Timer(0.1);
	InitEffects();
)") +
               (row.oldGameSpawns
                    ? R"(		SpawnObject("m/prefab/crate", "", true, "1 0 1", true, "0 0 0", "");
		SpawnObject("m/prefab/crate", "", true, "2 0 2", true, "0 0 0", "");
)"
                    : "") +
               (row.oldGameDestroys ? "\t\tDestroyObject(\"8\");\n" : "") +
               R"script(		StartScriptedEvent(120, "Harbour fire", "", false);
		CreateObjective(120, "Put out the boat (%d / %d)", "boat_out", 1);
		AddFreeplayEventPool("m/eventpool/harbour");
		StartEvent("Harbour/BoatFire");
		SetSimulatingMode(false);
		PlayLocalSound("1", "audio/waves.ogg", true, false);
		LoadRmlFile("bell.rml", "bell");
		ShowMainMenuGui(true);
		ShowLetterBoxes(true);
		ShowMouseCursor(false);
		ChangeMouseIcon("hand");
		SetInnerRMLFromExistingGUI("GUIDOC_MenuBar", "content", "Busy");
		SetMaximumUnitAmount("DLK", "5", true, "0");
		SelectUnits("1", true);
		ReloadGui("GUIDOC_LoadingScreen");
		SetInnerRMLFromExistingGUI("GUIDOC_LoadingScreen", "content", "Busy");
}
InitNewTrigger("Switch", true, false, MP_Run_Independend);
{
	InitConditions();
		Timer(0.3);
	InitEffects();
		CreatePersonThatNeedToBeResucedByDLK("1", "77", true, "");
		LoadMap(")script" +
               target + "\");\n}\n";
    };
    // It reports in the new game's first frame.
    const std::string report = R"script(InitNewTrigger("Report", true, false, MP_Run_Independend);
{
	InitConditions();
		Always();
	InitEffects();
		DoLogEntry("INFO", "The map's script reports.");
		SetName("1", "Found by its id");
		ObjectiveSetCurrentNumber(120, "boat_out", 1);
		StartEvent("Harbour/BoatFire");
		SetSimulatingMode(false);
		CreateAudioTracker("true");
		SetMaximumUnitAmount("DLK", "1", false, "0");
		SetMaximumUnitAmount("FW", "1", false, "0");
		SetMaximumUnitAmount("RTW", "1", false, "0");
		SetMaximumUnitAmount("RTW", "1", false, "1");
		ChangeMouseIcon("hand");
		SetInnerRMLFromExistingGUI("GUIDOC_MenuBar", "content", "Busy");
		ShowMainMenuGui(true);
		SpawnObject("m/prefab/crate", "Made");
		StartScriptedEvent(130, "New fire", "", false);
		CreateObjective(130, "Put out the new fire (%d / %d)", "new_out", 1);
		AllowScriptedEventToFinish(130, true);
		PlayLocalSound("1", "audio/new.ogg", false, true);
		ReloadGui("GUIDOC_LoadingScreen");
		SetInnerRMLFromExistingGUI("GUIDOC_LoadingScreen", "content", "Loaded");
}
InitNewTrigger("Frame", true, true, MP_Run_Independend);
{
	InitConditions();
		Always();
	InitEffects();
		SendHint("a new frame");
}
InitNewTrigger("GuiSeesNoEvent", true, false, MP_Run_Independend);
{
	InitConditions();
		Timer(0.3);
		!ScenarioEventIsRunning(130);
	InitEffects();
		SendHint("the GUI script sees no event");
}
InitNewTrigger("Selected", true, false, MP_Run_Independend);
{
	InitConditions();
		IsAnyEntitySelected("Picked", true);
	InitEffects();
		SendHint("Something is selected.");
}
InitNewTrigger("NoEvent", true, false, MP_Run_Independend);
{
	InitConditions();
		Timer(0.2);
		NumberOfActiveEvents(1, "==");
	InitEffects();
		SendHint("Only the new fire runs.");
}
InitNewTrigger("Later", true, false, MP_Run_Independend);
{
	InitConditions();
		Timer(0.4);
	InitEffects();
		StartScriptedEvent(121, "Window", "", false);
		SetupBurningBuildingWithPersonAtWindow(121, "4");
		AddFreeplayEventPool("m/eventpool/harbour");
		StartEvent("Harbour/BoatFire");
}
)script";
    // Its simulation script ticks in every frame and puts the new fire out.
    const std::string simulation = R"(InitNewTrigger("Tick", true, true, MP_Run_Independend);
{
	InitConditions();
		Always();
	InitEffects();
		SendHint("simulation tick");
}
InitNewTrigger("PutOut", true, false, MP_Run_Independend);
{
	InitConditions();
		Timer(0.3);
	InitEffects();
		ObjectiveSetCurrentNumber(130, "new_out", 1);
}
)";
    // The quay's own script, which runs before the report's, frees an id the map gave and spawns
    // into it before anything else is spawned.
    const std::string quayScript = R"(InitNewTrigger("Crane", true, false, MP_Run_Independend);
{
	InitConditions();
		Always();
	InitEffects();
		DestroyObject("2");
		SpawnObject("m/prefab/crate", "", true, "3 0 3", true, "0 0 0", "");
}
)";
    const std::string marker = "[INFO] The map's script reports.\n";
    // Writes the mod into `folder`, with the busy start-up script when `switchTo` names a map.
    auto writeMod = [&](const std::filesystem::path& folder, const std::string& switchTo, const Case& row)
    {
        const std::filesystem::path mod = folder / "m";
        for (const char* part : {"maps", "prefabs", "eventpools", "spawnpools", "x64/vellumrun/scripts"})
        {
            std::filesystem::create_directories(mod / part);
        }
        std::ofstream(mod / "x64" / "vellumrun" / "scripts" / "busy.txt") << busyScript(switchTo, row);
        std::ofstream(mod / "x64" / "vellumrun" / "scripts" / "report.txt") << report;
        std::ofstream(mod / "x64" / "vellumrun" / "scripts" / "simulation.txt") << simulation;
        std::ofstream(mod / "x64" / "vellumrun" / "scripts" / "quay.txt") << quayScript;
        std::ofstream(mod / "x64" / "vellumrun" / "MapScript.json")
            << std::string(R"({"MapScripts": {)") +
                   (switchTo.empty()
                        ? ""
                        : R"("Busy": {"Path": "scripts/busy.txt", "Mode": "GAME_STARTUP", "Maps": ["All"]}, )") +
                   R"("Quay": {"Path": "scripts/quay.txt", "Mode": "MAP_STARTUP", "Maps": ["m/map/quay"]}, )"
                   R"("Report": {"Path": "scripts/report.txt", "Mode": "MAP_STARTUP", "Maps": ["All"]}, )"
                   R"("Simulation": {"Path": "scripts/simulation.txt", "Mode": "MAP_STARTUP_SIMULATION", )"
                   R"("Maps": ["All"]}}})";
        // An entity without "Id" before one that names the id it would get in a fresh map; a
        // camera where no other map has one; smoke whose particles go on while a crate burns.
        std::ofstream(mod / "maps" / "yard.json") << R"({"LocalAssetName": "m/map/yard",
            "OrderInfos": {"DLK": {"MiniMapIconType": "UNIT_VEHICLE"}, "FW": {"MaxAvailable": "1"}},
            "Entities": [
            {"Components": {"qsf::MetadataComponent": {"Name": "Bush"}}},
            {"Id": 2, "Components": {"qsf::MetadataComponent": {"Name": "Gate"}}},
            {"Id": 3, "Components": {"qsf::TransformComponent": {"Position": "5 20 5", "Rotation": "90 -40 0"},
                                     "qsf::CameraComponent": {}}},
            {"Id": 6, "Components": {"script::SmokeComponent": {"Linked Particles": [7], "Burnable Objects": [8]}}},
            {"Id": 7, "Components": {"qsf::ParticlesComponent": {}}},
            {"Id": 8, "Burning": true},
            {"Id": 4, "Components": {"em5::BuildingComponent": {}}}]})";
        std::ofstream(mod / "maps" / "pier.json") << R"({"LocalAssetName": "m/map/pier",
            "OrderInfos": {"DLK": {"MiniMapIconType": "UNIT_VEHICLE"}},
            "Entities": [
            {"Id": 0, "Components": {"qsf::game::TimeOfDayComponent": {}}},
            {"Id": 1, "Components": {"qsf::TransformComponent": {}, "qsf::CameraComponent": {}}},
            {"Components": {"qsf::MetadataComponent": {"Name": "Boat"}}},
            {"Id": 7, "Components": {"qsf::ParticlesComponent": {}}},
            {"Id": 4, "Components": {"em5::BuildingComponent": {}}}]})";
        std::ofstream(mod / "maps" / "dock.json") << R"({"LocalAssetName": "m/map/dock",
            "OrderInfos": {"RTW": {"MiniMapIconType": "UNIT_VEHICLE", "MaxAvailable": "2"},
                           "DLK": {"MiniMapIconType": "UNIT_VEHICLE"}},
            "Entities": [
            {"Id": 0, "Components": {"script::MP_LOG_COMPONENT": {"Incoming Message": "line the map gives"}}},
            {"Id": 1, "Components": {"qsf::MetadataComponent": {"Name": "Quay"}}},
            {"Id": 4, "Components": {"em5::BuildingComponent": {}}}]})";
        // Every id named, so that the build gives no id itself.
        std::ofstream(mod / "maps" / "quay.json") << R"({"LocalAssetName": "m/map/quay",
            "Entities": [
            {"Id": 1, "Components": {"qsf::MetadataComponent": {"Name": "Bollard"}}},
            {"Id": 2, "Components": {"qsf::MetadataComponent": {"Name": "Crane"}}},
            {"Id": 3, "Components": {"qsf::MetadataComponent": {"Name": "Shed"}}},
            {"Id": 4, "Components": {"em5::BuildingComponent": {}}}]})";
        std::ofstream(mod / "prefabs" / "crate.json")
            << R"({"LocalAssetName": "m/prefab/crate", "Components": ["qsf::TransformComponent"]})";
        std::ofstream(mod / "spawnpools" / "people.json")
            << R"({"SpawnPool": "SPAWNPOOL_DEFAULT_PERSON", "Prefabs": ["m/prefab/crate"]})";
        std::ofstream(mod / "eventpools" / "harbour.json")
            << R"({"LocalAssetName": "m/eventpool/harbour", "Events": [{"Path": "Harbour/BoatFire"}]})";
        std::ofstream(mod / "bell.rml") << "<rml><body id=\"bell\">Bell</body></rml>";
    };
    // Each peer's lines (a single game's under ""), without what differs from run to run: the
    // machine's time in the multiplayer log's lines and the address the plug-in logs of its
    // command bar.
    auto linesOfEach = [](const std::string& output, bool twoPeers)
    {
        static const std::regex runToRun(R"(\[\d\d:\d\d:\d\d\]: |CommandLine is \d+with)");
        std::map<std::string, runner_tests::Lines> peers;
        if (twoPeers)
        {
            peers = runner_tests::linesOfEachPeer(output);
        }
        else
        {
            std::istringstream lines(output);
            for (std::string line; std::getline(lines, line);)
            {
                peers[""].push_back(line);
            }
        }
        std::map<std::string, std::string> texts;
        for (const auto& [peer, lines] : peers)
        {
            for (const std::string& line : lines)
            {
                texts[peer] += std::regex_replace(line, runToRun, "(run to run)") + "\n";
            }
        }
        return texts;
    };
    for (const Case& row : cases)
    {
        SCOPED_TRACE(row.from + " -> " + row.to + (row.oldGameSpawns ? "" : ", nothing spawned") +
                     (row.oldGameDestroys ? ", one destroyed" : "") + (row.twoPeers ? ", two peers" : ""));
        const std::filesystem::path switched = temporaryFolder() / "switched";
        const std::filesystem::path direct = temporaryFolder() / "direct";
        std::filesystem::remove_all(switched);
        std::filesystem::remove_all(direct);
        writeMod(switched, row.to, row);
        writeMod(direct, "", row);
        // Each in a working folder of its own, which keeps its multiplayer log files.
        auto play = [&](const std::filesystem::path& folder, const std::string& map, const char* seconds)
        {
            return runHost(playArguments(folder.string(), folder) + " --map " + map + " --fps 10 --seconds " +
                           seconds + (row.twoPeers ? " --peers 2" : ""));
        };
        // The old game plays four frames before it switches; the new map plays as many frames on
        // both paths, long enough for its sound to end.
        const RunResult afterSwitch = play(switched, row.from, "3");
        const RunResult atStart = play(direct, row.to, "2.6");
        ASSERT_EQ(afterSwitch.exitCode, 0) << afterSwitch.output;
        ASSERT_EQ(atStart.exitCode, 0) << atStart.output;
        const std::map<std::string, std::string> switchedPeers =
            linesOfEach(afterSwitch.output, row.twoPeers);
        const std::map<std::string, std::string> directPeers = linesOfEach(atStart.output, row.twoPeers);
        ASSERT_EQ(switchedPeers.size(), row.twoPeers ? 2U : 1U) << afterSwitch.output;
        for (const auto& [peer, output] : switchedPeers)
        {
            SCOPED_TRACE(peer);
            const std::string& directOutput = directPeers.at(peer);
            // What the old game changed of the GUI is set back before the new map is built.
            const std::size_t shutDown = output.find("[MAP] start game: freeplay on " + row.to + "\n");
            const std::size_t started = output.find("[MAP] " + row.to + ": loaded, the new game starts\n");
            ASSERT_NE(shutDown, std::string::npos) << output;
            ASSERT_NE(started, std::string::npos) << output;
            expectInOrder(output.substr(shutDown, started - shutDown),
                          {"[GUI] in-game HUD: shown\n", "[GUI] mouse cursor: shown\n",
                           "[GUI] mouse cursor: default\n"});
            // From the map built on, all that is printed is the same.
            const std::string directStart = "[MAP] " + row.to + ": loaded, the game starts\n";
            ASSERT_NE(directOutput.find(directStart), std::string::npos) << directOutput;
            ASSERT_NE(output.find(marker, started), std::string::npos) << output;
            EXPECT_EQ(output.substr(output.find('\n', started) + 1),
                      directOutput.substr(directOutput.find(directStart) + directStart.size()));
            // The new game has a loading screen of its own, which its script reloads and writes to.
            expectInOrder(output.substr(started), {"[GUI] loading_screen.rml: shown\n",
                                                   "[GUI] loading_screen.rml#content: text \"Loaded\"\n"});
        }
    }
}

TEST_F(RunnerPlayTest, StartsTheEditorScriptsOfTheOpenMapInTheEditor)
{
    const RunResult result = runHost(playArguments(DEMO_MODS) + " --map demo/map/harbour --mode editor");
    ASSERT_EQ(result.exitCode, 0) << result.output;
    EXPECT_NE(result.output.find("[INFO] Editor Mode started\n"), std::string::npos) << result.output;
    // The editor starts no game.
    EXPECT_NE(result.output.find("[MAP] demo/map/harbour: loaded, open in the editor\n"), std::string::npos)
        << result.output;
    EXPECT_EQ(result.output.find("the game starts"), std::string::npos) << result.output;
    EXPECT_NE(result.output.find("Local Name: \"EditorHello\""), std::string::npos) << result.output;
    EXPECT_EQ(result.output.find("Welcome"), std::string::npos) << result.output;
    // Its crates are made as editor operations in the base layer.
    EXPECT_NE(result.output.find("[EDITOR] entity 3 created from demo/prefab/crate in layer BaseLayer\n"),
              std::string::npos)
        << result.output;
    EXPECT_NE(result.output.find("[EDITOR] entity 4 qsf::MetadataComponent: every property overridden\n"),
              std::string::npos)
        << result.output;

    // Without the map open, its editor script does not start.
    const RunResult withoutMap = runHost(playArguments(DEMO_MODS) + " --mode editor");
    ASSERT_EQ(withoutMap.exitCode, 0) << withoutMap.output;
    EXPECT_NE(withoutMap.output.find("[INFO] Editor Mode started\n"), std::string::npos);
    EXPECT_EQ(withoutMap.output.find("EditorHello"), std::string::npos);
}

// IsGameMode answers for the mode the host was asked to play, on both peers of a two-player
// session; with its defaults it holds in the endless and challenge modes.
TEST_F(RunnerPlayTest, IsGameModeAnswersForTheModeTheHostPlays)
{
    const char* const modes[] = {"endless", "challenge", "campaign", "coop", "competitive"};
    std::string script;
    for (std::size_t flag = 0; flag < std::size(modes); ++flag)
    {
        std::string flags;
        for (std::size_t other = 0; other < std::size(modes); ++other)
        {
            flags += std::string(other == 0 ? "" : ", ") + (other == flag ? "true" : "false");
        }
        script += "InitNewTrigger(\"" + std::string(modes[flag]) +
                  "\", true, false, MP_Run_Independend);\n{\n\tInitConditions();\n\t\tIsGameMode(" + flags +
                  ");\n\tInitEffects();\n\t\tSendHint(\"Game mode: " + modes[flag] + "\");\n}\n";
    }
    script += "InitNewTrigger(\"Defaults\", true, false, MP_Run_Independend);\n{\n\tInitConditions();\n"
              "\t\tIsGameMode();\n\tInitEffects();\n\t\tSendHint(\"Game mode: by the defaults\");\n}\n";
    writeGameMod(script);
    struct Case
    {
        std::string options;
        std::vector<std::string> modes; // the hints' modes, on every peer
    };
    const Case cases[] = {
        {"", {"campaign"}},
        {"--game-mode campaign", {"campaign"}},
        {"--game-mode endless", {"endless", "by the defaults"}},
        {"--game-mode challenge", {"challenge", "by the defaults"}},
        {"--game-mode competitive", {"competitive"}},
        {"--peers 2", {"coop"}},
        {"--peers 2 --game-mode coop", {"coop"}},
        {"--game-mode competitive --peers 2", {"competitive"}},
    };
    for (const Case& testCase : cases)
    {
        SCOPED_TRACE(testCase.options);
        const RunResult result = runHost(playArguments((temporaryFolder() / "mods").string()) +
                                         " --seconds 0.1 " + testCase.options);
        ASSERT_EQ(result.exitCode, 0) << result.output;
        const std::vector<std::string> peers = testCase.options.find("--peers 2") != std::string::npos
                                                   ? std::vector<std::string>{"[P0] ", "[P1] "}
                                                   : std::vector<std::string>{""};
        for (const char* mode :
             {"endless", "challenge", "campaign", "coop", "competitive", "by the defaults"})
        {
            const std::string hint = std::string("[HINT] Game mode: ") + mode + "\n";
            const bool holds =
                std::find(testCase.modes.begin(), testCase.modes.end(), mode) != testCase.modes.end();
            for (const std::string& peer : peers)
            {
                EXPECT_EQ(result.output.find(peer + hint) != std::string::npos, holds)
                    << peer << hint << result.output;
            }
        }
    }
}

// In the editor an input file selects the editor's entities, which IsAnyEntitySelected reads
// there; an id without an entity selects nothing it counts.
TEST_F(RunnerPlayTest, TheInputSelectsTheEditorsEntitiesInTheEditor)
{
    const std::filesystem::path mod = writeGameMod(R"(InitNewTrigger("Picked", true, false);
{
	InitConditions();
		IsAnyEntitySelected("Picked", true);
	InitEffects();
		DoLogEntry("INFO", "The editor has a selection");
}
)");
    std::ofstream(mod / "x64" / "vellumrun" / "MapScript.json")
        << R"({"MapScripts": {"S": {"Path": "scripts/s.txt", "Mode": "EDITOR_STARTUP", "Maps": ["All"]}}})";
    std::ofstream(mod / "maps" / "yard.json")
        << R"({"LocalAssetName": "m/map/yard", "Entities": [{"Id": 1}]})";
    struct Case
    {
        std::string input;
        std::string selected; // the [INPUT] line
        bool holds;
    };
    const Case cases[] = {
        {"0.2 select 1\n", "[INPUT] select 1\n", true},
        {"0.2 select 9\n", "[INPUT] select 9\n", false},
        {"0.2 select 1\n0.2 select\n", "[INPUT] select\n", false},
    };
    for (const Case& testCase : cases)
    {
        SCOPED_TRACE(testCase.input);
        const std::filesystem::path input = temporaryFolder() / "input.txt";
        std::ofstream(input) << testCase.input;
        const RunResult result =
            runHost(playArguments((temporaryFolder() / "mods").string()) +
                    " --map m/map/yard --mode editor --seconds 0.5 --input " + input.string());
        ASSERT_EQ(result.exitCode, 0) << result.output;
        EXPECT_NE(result.output.find(testCase.selected), std::string::npos) << result.output;
        EXPECT_EQ(result.output.find("ignored"), std::string::npos) << result.output;
        EXPECT_EQ(result.output.find("[INFO] The editor has a selection\n") != std::string::npos,
                  testCase.holds)
            << result.output;
    }
}

// Blocks naming a running block once made the host overflow its stack. Hints are
// printed after the job that showed them, so they are checked apart from the log.
TEST_F(RunnerPlayTest, PlaysScriptsWhoseBlocksNameRunningBlocks)
{
    struct Case
    {
        std::string reproducer;
        std::vector<std::string> errors; // in order
        std::vector<std::string> hints;  // in order
    };
    const Case cases[] = {
        {"self_naming_block.txt",
         {"[ERROR] UseConditionalBlock: block 0 of trigger 0 is already running\n"},
         {"[HINT] before\n", "[HINT] after\n", "[HINT] end\n"}},
        {"block_cycle.txt",
         {"[ERROR] UseConditionalBlock: block 0 of trigger 0 is already running\n",
          "[ERROR] UseConditionalBlock: block 1 of trigger 0 is already running\n"},
         {"[HINT] second\n", "[HINT] second\n", "[HINT] end\n"}},
    };
    for (const Case& testCase : cases)
    {
        SCOPED_TRACE(testCase.reproducer);
        const std::filesystem::path scripts = temporaryFolder() / "mods" / "m" / "x64" / "vellumrun";
        std::filesystem::create_directories(scripts);
        std::ofstream(scripts / "MapScript.json")
            << R"({"MapScripts": {"S": {"Path": "s.txt", "Mode": "GAME_STARTUP", "Maps": ["All"]}}})";
        std::filesystem::copy_file(std::filesystem::path(VELLUMRUN_FUZZ_DIR) / "reproducers" / "game" /
                                       testCase.reproducer,
                                   scripts / "s.txt", std::filesystem::copy_options::overwrite_existing);

        const RunResult result =
            runHost(playArguments((temporaryFolder() / "mods").string()) + " --seconds 0.1");
        ASSERT_EQ(result.exitCode, 0) << result.output;
        for (const std::vector<std::string>* lines : {&testCase.errors, &testCase.hints})
        {
            std::size_t position = 0;
            for (const std::string& line : *lines)
            {
                position = result.output.find(line, position);
                ASSERT_NE(position, std::string::npos) << line << "in:\n" << result.output;
                position += line.size();
            }
        }
    }
}

// A tree path of 40,000 parts once overflowed the release host's stack inside the tree library.
TEST_F(RunnerPlayTest, RefusesATreePathDeeperThanTheJsonReaderNestsAndPlaysOn)
{
    std::string path = "a";
    for (int part = 1; part < 40000; ++part)
    {
        path += ".a";
    }
    writeGameMod("InitNewTrigger(\"Deep\", true, false);\n"
                 "{\n\tInitConditions();\n\t\tAlways();\n\tInitEffects();\n"
                 "\t\tAddValueToRoot(\"tree\", \"" +
                 path +
                 "\", \"1\");\n"
                 "\t\tSendHint(\"after the deep path\");\n}\n"
                 "InitNewTrigger(\"Later\", true, false);\n"
                 "{\n\tInitConditions();\n\t\tTimer(0.05);\n\tInitEffects();\n"
                 "\t\tSendHint(\"the later trigger\");\n}\n");

    const RunResult result = runHost(playArguments((temporaryFolder() / "mods").string()) + " --seconds 0.2");
    ASSERT_EQ(result.exitCode, 0) << result.output;
    const std::string refused = "[ERROR] AddValueToRootEffect: the path into the tree tree has 40000 parts, "
                                "more than 512, and is not used\n";
    EXPECT_NE(result.output.find(refused), std::string::npos) << result.output;
    EXPECT_EQ(result.output.find("[ERROR]"), result.output.rfind("[ERROR]")) << result.output;
    expectInOrder(result.output, {"[HINT] after the deep path\n", "[HINT] the later trigger\n"});
}

// GUI markup 50,000 levels deep, from a mod's file, a script's inner markup and a shown text,
// once overflowed the release host's stack.
TEST_F(RunnerPlayTest, RefusesGuiMarkupDeeperThanTheBoundAndPlaysOn)
{
    std::string opened;
    std::string closed;
    for (int level = 0; level < 50000; ++level)
    {
        opened += "<p>";
        closed += "</p>";
    }
    const std::filesystem::path mod =
        writeGameMod("InitNewTrigger(\"Deep\", true, false);\n"
                     "{\n\tInitConditions();\n\t\tAlways();\n\tInitEffects();\n"
                     "\t\tLoadRmlFile(\"deep.rml\", \"deep\");\n"
                     "\t\tLoadRmlFile(\"box.rml\", \"box\");\n"
                     "\t\tSetInnerRML(\"box\", \"box\", \"" +
                     opened + "inside" + closed +
                     "\");\n"
                     "\t\tShowText(\"big_text\", \"" +
                     opened + "typed" + closed +
                     "\", 0.1, 1, 0.5);\n"
                     "\t\tSendHint(\"after the deep markup\");\n}\n"
                     "InitNewTrigger(\"Later\", true, false);\n"
                     "{\n\tInitConditions();\n\t\tTimer(0.05);\n\tInitEffects();\n"
                     "\t\tSendHint(\"the later trigger\");\n}\n");
    std::ofstream(mod / "deep.rml") << "<rml><body>" << opened << closed << "</body></rml>";
    std::ofstream(mod / "box.rml") << "<rml><body><div id=\"box\">kept</div></body></rml>";

    const RunResult result = runHost(playArguments((temporaryFolder() / "mods").string()) + " --seconds 0.5");
    ASSERT_EQ(result.exitCode, 0) << result.output.substr(0, 4000);
    // LoadRmlFile itself says "Loaded RML" at that severity each time. The deep file weighs more than an
    // update, so it is read on one of its own and what follows it runs in the next; so does the deep
    // inner markup, whose parsing is weighed by its bytes.
    std::vector<std::string> errors;
    for (std::size_t at = result.output.find("[ERROR]"); at != std::string::npos;
         at = result.output.find("[ERROR]", at + 1))
    {
        errors.push_back(result.output.substr(at, result.output.find('\n', at) - at));
    }
    const std::vector<std::string> expected = {
        "[ERROR] Loaded RML",
        "[ERROR] deep.rml: the markup nests deeper than 512 levels and is not loaded",
        "[ERROR] LoadRmlFile in trigger \"Deep\" of m/scripts/s.txt: not run yet: 100000 effects have run, "
        "the "
        "most one update of the scripts runs; it and the rest wait for the next update, where what waited "
        "goes "
        "first",
        "[ERROR] Loaded RML",
        "[ERROR] box.rml#box: the markup nests deeper than 512 levels and is not shown",
        "[ERROR] ShowText in trigger \"Deep\" of m/scripts/s.txt: not run yet: 100000 effects have run, the "
        "most one update of the scripts runs; it and the rest wait for the next update, where what waited "
        "goes first",
        "[ERROR] ShowTextEffect: the message for big_text nests deeper than 512 levels and is not shown"};
    EXPECT_EQ(errors, expected);
    // Nothing of it is shown: the box keeps its text, the shown text never appears.
    EXPECT_EQ(result.output.find("<p>"), std::string::npos);
    EXPECT_EQ(result.output.find("[GUI] basic_mapscript_gui.rml#big_text"), std::string::npos);
    expectInOrder(result.output, {"[GUI] box.rml#box: shown \"kept\"\n", "[HINT] after the deep markup\n",
                                  "[HINT] the later trigger\n"});
}

TEST_F(RunnerPlayTest, RefusesABadModOrMapWithExitCodeTwo)
{
    struct Case
    {
        std::string file;
        std::string content;
        std::string message;
    };
    const Case cases[] = {
        {"mod.json", R"({"Mounted": 1})", "\"Mounted\" must be true or false"},
        {"mod.json", R"({"Mountd": false})",
         "mod.json has an unknown key \"Mountd\" (known: Mounted, Enabled)"},
        {"mod.json", R"([{"Mounted": false}])", "mod.json must be an object, not a list"},
        {"mod.json", R"({"Mounted": null})", "mod.json: \"Mounted\" must be true or false, not null"},
        {"maps/broken.json", R"({"LocalAssetName": "m/broken", "Entities": [{"Id": "one"}]})",
         "entity number 1 in \"Entities\" has an id that is not a whole number from 0 to "
         "18446744073709551614: one"},
        {"prefabs/box.json", R"({"Components": ["qsf::TransformComponent"]})",
         "box.json has no \"LocalAssetName\""},
        {"spawnpools/persons.json", R"({"SpawnPool": "SPAWNPOOL_DEFAULT_PERSON", "Prefabs": ["m/nobody"]})",
         "persons.json names the prefab m/nobody that no mounted mod has"},
        {"maps/broken.json", R"({"LocalAssetName": "m/broken", "Boundaries": ["0 0 0"]})",
         "\"Boundaries\" must be a list of two corners"},
        {"maps/broken.json", R"({"LocalAssetName": "m/broken", "Entities": [{"Id": 1, "Skeleton": []}]})",
         "has a \"Skeleton\" without bones"},
    };
    for (const Case& testCase : cases)
    {
        const std::filesystem::path mods = temporaryFolder() / "mods";
        std::filesystem::remove_all(mods);
        std::filesystem::create_directories((mods / "m" / testCase.file).parent_path());
        std::ofstream(mods / "m" / testCase.file) << testCase.content;

        const RunResult result = runHost(playArguments(mods.string()) + " --map m/broken");
        EXPECT_EQ(result.exitCode, 2) << result.output;
        EXPECT_NE(result.output.find(testCase.message), std::string::npos) << result.output;
    }
}

// A mod.json, MapScript.json, script or input file that is a named pipe or a link to /dev/zero
// is neither waited on nor read: a mod.json or an input file stops the host by its name, a
// MapScript.json or a script is refused like a missing one, and the other mod plays on.
TEST_F(RunnerPlayTest, AModFileOrInputFileThatIsNoRegularFileIsRefusedByItsName)
{
    struct Case
    {
        std::string file; // in the test's folder
        int exitCode;
        std::string message; // PATH stands for the file's path
    };
    const Case cases[] = {
        {"mods/m/mod.json", 2, "mod settings cannot be read: PATH: not a regular file"},
        {"mods/m/x64/vellumrun/MapScript.json", 0,
         "[INFO] Mapscript.json was NOT found at the path : PATH\n"},
        {"mods/m/x64/vellumrun/scripts/s.txt", 0,
         "[ERROR] MapscriptManager: S cant be created because the Mapscriptfile \"PATH\" does not exist or "
         "can't be open\n"},
        {"input.txt", 2, "input file PATH cannot be read: not a regular file"},
    };
    for (const Case& testCase : cases)
    {
        for (const host::testing::SpecialFile kind :
             {host::testing::SpecialFile::NAMED_PIPE, host::testing::SpecialFile::LINK_TO_DEVICE})
        {
            const std::filesystem::path file = temporaryFolder() / testCase.file;
            SCOPED_TRACE(file.string() +
                         (kind == host::testing::SpecialFile::NAMED_PIPE ? " pipe" : " link"));
            std::filesystem::remove_all(temporaryFolder() / "mods");
            writeGameMod("InitNewTrigger(\"Broken\", true, false);\n");
            writeGameMod("InitNewTrigger(\"Other\", true, false);\n{\n\tInitConditions();\n\t\tAlways();\n"
                         "\tInitEffects();\n\t\tSendHint(\"The other mod plays on.\");\n}\n",
                         "n");
            host::testing::makeSpecialFile(file, kind);
            const std::string input = testCase.file == "input.txt" ? " --input " + file.string() : "";
            const RunResult result =
                runHost(playArguments((temporaryFolder() / "mods").string()) + " --seconds 0.1" + input,
                        "timeout 60 ");
            EXPECT_EQ(result.exitCode, testCase.exitCode) << result.output;
            std::string message = testCase.message;
            message.replace(message.find("PATH"), 4, file.string());
            EXPECT_NE(result.output.find(message), std::string::npos) << message << "\nin:\n"
                                                                      << result.output;
            if (testCase.exitCode == 0)
            {
                EXPECT_NE(result.output.find("[HINT] The other mod plays on.\n"), std::string::npos)
                    << result.output;
            }
            std::filesystem::remove(file);
        }
    }
}

// A mod that ships a link to / ("up") and a named pipe: its script writes and reads its own
// file through the working folder's link "mods", but nothing through "mods/..", through the
// link or through the pipe, which it never waits on; the script plays on.
TEST_F(RunnerPlayTest, AScriptsJsonFilesStayInTheWorkingAndModsFoldersWhateverLinksLieOnTheWay)
{
    const std::filesystem::path mods = temporaryFolder() / "mods";
    const std::filesystem::path play = temporaryFolder() / "play";
    std::filesystem::create_directories(play);
    std::filesystem::copy(VELLUMRUN_FIXTURES_DIR "/mods/links_out", mods,
                          std::filesystem::copy_options::recursive);
    std::filesystem::create_directory_symlink("/", mods / "m" / "up");
    host::testing::makeSpecialFile(mods / "m" / "pipe.json", host::testing::SpecialFile::NAMED_PIPE);
    std::filesystem::create_directory_symlink(mods, play / "mods");
    const std::string secret = R"({"secret": "1"})";
    std::ofstream(temporaryFolder() / "secret.json") << secret;

    const RunResult result =
        runHost(std::string("--plugins ") + VELLUMRUN_PLUGIN_DIR + " --mods " + mods.string() +
                    " --workdir " + play.string() + " --log-level INFO --seconds 0.2",
                "timeout 60 ");
    ASSERT_EQ(result.exitCode, 0) << result.output;
    const std::string outside = " is outside the working folder and is not used\n";
    expectInOrder(
        result.output,
        {"[INFO] Crates read back: 3\n", "[ERROR] WriteJsonEffect: the file mods/../escaped.json" + outside,
         "[ERROR] WriteJsonEffect: the file mods/m/up/proc/self/cwd/../escaped.json" + outside,
         "[ERROR] ReadJsonEffect: the file mods/../secret.json" + outside,
         "[ERROR] ReadJsonEffect: the file mods/m/up/proc/self/cwd/../secret.json" + outside,
         "[ERROR] ReadJsonEffect: cant read mods/m/pipe.json into the tree Secret: mods/m/pipe.json: "
         "not a regular file\n",
         "[ERROR] WriteJsonEffect: cant write the tree Save into mods/m/pipe.json: mods/m/pipe.json: "
         "not a regular file\n",
         "[INFO] Secret read: \n", "[HINT] The script plays on.\n"});
    EXPECT_FALSE(std::filesystem::exists(temporaryFolder() / "escaped.json"));
    EXPECT_TRUE(std::filesystem::is_regular_file(mods / "m" / "save.json"));
    EXPECT_TRUE(std::filesystem::is_fifo(mods / "m" / "pipe.json"));
    std::ifstream kept(temporaryFolder() / "secret.json");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), std::istreambuf_iterator<char>()), secret);
}

// A map, prefab or pool file whose fields have the wrong type or name what does not exist is refused
// with a message that names the file, the entity by its "Id" and the field.
TEST_F(RunnerPlayTest, RefusesComponentPropertiesOfTheWrongKindNamingTheEntityAndTheProperty)
{
    const auto map = brokenMap;
    const std::string texts = ": it takes a list of texts";
    const std::string itemTwo =
        " cannot be set to the list given: it takes a list of texts, and item 2 is not one";
    expectRefused({
        {{{"maps/broken.json", map("", R"({"em5::RoadVehicleComponent": {"Equipment": "axe"}})")}},
         "broken.json, entity 52: property Equipment of em5::RoadVehicleComponent cannot be set to \"axe\"" +
             texts},
        {{{"maps/broken.json", map("", R"({"em5::UnitSpawnPointComponent": {"List": "RTW"}})")}},
         "broken.json, entity 52: property List of em5::UnitSpawnPointComponent cannot be set to \"RTW\"" +
             texts},
        {{{"maps/broken.json",
           map("", R"({"qsf::game::InventoryComponent": {"Equipment": "equipment/axe"}})")}},
         "broken.json, entity 52: property Equipment of qsf::game::InventoryComponent cannot be set to "
         "\"equipment/axe\"" +
             texts},
        {{{"maps/broken.json", map("", R"({"em5::RoadVehicleComponent": {"Equipment": ["axe", 3]}})")}},
         "broken.json, entity 52: property Equipment of em5::RoadVehicleComponent" + itemTwo},
        {{{"maps/broken.json", map("", R"({"em5::RoadVehicleComponent": {"Equipment": ["axe", false]}})")}},
         "broken.json, entity 52: property Equipment of em5::RoadVehicleComponent" + itemTwo},
        {{{"maps/broken.json", map("", R"({"em5::RoadVehicleComponent": {"Equipment": ["axe", ["saw"]]}})")}},
         "broken.json, entity 52: property Equipment of em5::RoadVehicleComponent" + itemTwo},
        {{{"maps/broken.json", map("", R"({"em5::UnitSpawnPointComponent": {"List": ["RTW", 1]}})")}},
         "broken.json, entity 52: property List of em5::UnitSpawnPointComponent" + itemTwo},
    });
}

TEST_F(RunnerPlayTest, RefusesMapFieldsOfTheWrongKindNamingTheFileTheEntityAndTheField)
{
    const auto map = brokenMap;
    expectRefused({
        {{{"maps/broken.json", map("", R"({"nope::Component": {}})")}},
         "broken.json, entity 52 names a component class that is not declared: nope::Component"},
        {{{"maps/broken.json",
           R"({"LocalAssetName": "m/broken", "Entities": [{"Id": 52, "Skeleton": [{"Name": 5}]}]})"}},
         "broken.json, entity 52, bone 1 has a \"Name\" that is not a text"},
        {{{"maps/broken.json", map(R"("Layers": [[7]], )", "{}")}},
         "broken.json, \"Layers\" must be an object whose members are named"},
        {{{"maps/broken.json", map(R"("OrderInfos": [], )", "{}")}},
         "broken.json, \"OrderInfos\" must be an object whose members are named"},
        {{{"maps/broken.json",
           R"({"LocalAssetName": "m/broken", "Entities": [{"Id": 52, "Componets": {}}]})"}},
         "broken.json, entity 52 has an unknown key \"Componets\" (known: Id, Components, Hidden, Burning, "
         "CivilPerson, Skeleton)"},
        // A key quoted in the refusal cannot start a line of its own.
        {{{"maps/broken.json",
           R"({"LocalAssetName": "m/broken", "Entities": [{"Id": 52, "a\n[HINT] forged": {}}]})"}},
         "broken.json, entity 52 has an unknown key \"a\\n[HINT] forged\" (known: "},
        {{{"maps/broken.json", R"({"LocalAssetName": "m/broken", "Entities": 5})"}},
         "broken.json, \"Entities\" must be a list"},
        {{{"maps/broken.json", R"({"LocalAssetName": "m/broken", "Entities": {"Id": 52}})"}},
         "broken.json, \"Entities\" must be a list"},
        {{{"maps/broken.json", R"({"LocalAssetName": "m/broken", "Entities": [7]})"}},
         "broken.json, entity number 1 in \"Entities\" (no \"Id\") is not an object"},
        {{{"maps/broken.json", map(R"("Entites": [], )", "{}")}},
         "broken.json has an unknown key \"Entites\" (known: LocalAssetName, Entities, OrderInfos, "
         "Boundaries, Layers)"},
        {{{"maps/broken.json", R"({"LocalAssetName": "m/broken", "Entities": [{"Id": 52, )"
                               R"("Skeleton": [{"Name": "Mast", "Positon": "0 1 0"}]}]})"}},
         "broken.json, entity 52, bone 1 has an unknown key \"Positon\" (known: Name, Parent, Position, "
         "Rotation)"},
        {{{"maps/broken.json", map(R"("OrderInfos": {"RTW": {"MaxAvailabe": "2"}}, )", "{}")}},
         "broken.json, order info RTW has an unknown key \"MaxAvailabe\" (known: Prefab, MiniMapIconType, "
         "StartPersonnel, MaxAvailable)"},
        // A key given twice would keep its first value and drop the other without a word.
        {{{"maps/broken.json", R"({"LocalAssetName": "m/broken", "Entities": [{"Id": 52, "Components": {}, )"
                               R"("Components": {"nope::Component": {}}}]})"}},
         "broken.json, entity 52 has the key \"Components\" twice"},
        {{{"maps/broken.json", map(R"("OrderInfos": {"RTW": 5}, )", "{}")}},
         "broken.json, order info RTW is not an object"},
        {{{"maps/broken.json", map(R"("OrderInfos": {"RTW": {"StartPersonnel": 5}}, )", "{}")}},
         "broken.json, order info RTW, \"StartPersonnel\" must be an object whose members are named"},
        {{{"maps/broken.json", map(R"("Layers": {"L": 5}, )", "{}")}},
         "broken.json, layer \"L\" must list ids of entities of the map that are in no other layer"},
        // A list's items would read as component classes without a name.
        {{{"maps/broken.json", map("", R"(["qsf::TransformComponent"])")}},
         "broken.json, entity 52, \"Components\" must be an object whose members are named"},
        {{{"maps/broken.json", map("", R"({"qsf::TransformComponent": "5 0 2"})")}},
         "broken.json, entity 52: qsf::TransformComponent must be an object of property values, not a text"},
        {{{"maps/broken.json", map("", R"({"qsf::MetadataComponent": ["Name"]})")}},
         "broken.json, entity 52: qsf::MetadataComponent must be an object of property values, not a list"},
        {{{"maps/broken.json", R"({"LocalAssetName": "m/broken", "Entities": [{"Id": [52]}]})"}},
         "broken.json, entity number 1 in \"Entities\" has an id that is not a whole number from 0 to "
         "18446744073709551614: a list"},
        {{{"maps/broken.json", map(R"("OrderInfos": {"RTW": {"MaxAvailable": {"Count": 2}}}, )", "{}")}},
         "broken.json, order info RTW has a \"MaxAvailable\" that is not a whole number from 0 to "
         "2147483647: an object"},
        // The mod's prefabs are known by the time its map is read.
        {{{"prefabs/rtw.json", R"({"LocalAssetName": "m/prefab/rtw"})"},
          {"maps/broken.json", map(R"("OrderInfos": {"RTW": {"Prefab": "m/prefab/rtw"}, )"
                                   R"("LF": {"Prefab": "m/prefab/typo"}}, )",
                                   "{}")}},
         "broken.json, order info LF has a \"Prefab\" that names no prefab of a mounted mod: m/prefab/typo"},
        {{{"maps/broken.json", R"({"LocalAssetName": 5})"}},
         "broken.json has a \"LocalAssetName\" that is not a text: 5"},
    });
}

TEST_F(RunnerPlayTest, RefusesPrefabAndPoolFieldsOfTheWrongKindNamingTheFileAndTheField)
{
    const auto map = brokenMap;
    const auto eventPool = [](const std::string& name, const std::string& events)
    { return R"({"LocalAssetName": ")" + name + R"(", "Events": [)" + events + "]}"; };
    expectRefused({
        {{{"maps/broken.json", map("", "{}")},
          {"prefabs/box.json", R"({"LocalAssetName": "m/box", "Components": ["qsf::TransfromComponent"]})"}},
         "prefab " + (temporaryFolder() / "mods" / "m" / "prefabs" / "box.json").string() +
             " names a component class that is not declared: qsf::TransfromComponent"},
        {{{"maps/broken.json", map("", "{}")},
          {"prefabs/box.json",
           R"({"LocalAssetName": "m/box", "Components": [], "Components": ["qsf::TransfromComponent"]})"}},
         "prefab " + (temporaryFolder() / "mods" / "m" / "prefabs" / "box.json").string() +
             " has the key \"Components\" twice"},
        {{{"maps/broken.json", map("", "{}")}, {"prefabs/box.json", R"({"LocalAssetName": 5})"}},
         "prefab " + (temporaryFolder() / "mods" / "m" / "prefabs" / "box.json").string() +
             " has a \"LocalAssetName\" that is not a text: 5"},
        {{{"eventpools/harbour.json", eventPool("m/eventpool/harbour", R"({"Path": 5})")}},
         "harbour.json: the event number 1 in \"Events\" has a \"Path\" that is not a text"},
        {{{"eventpools/harbour.json",
           eventPool("m/eventpool/harbour", R"({"Path": "Fire", "Eventtype": 7})")}},
         "harbour.json: the event Fire has an \"Eventtype\" that is not a text"},
        {{{"eventpools/harbour.json",
           eventPool("m/eventpool/harbour", R"({"Path": "Fire"}, {"Path": "Fire"})")}},
         "harbour.json lists the event path Fire twice"},
        {{{"eventpools/a.json", eventPool("m/eventpool/harbour", R"({"Path": "Fire"})")},
          {"eventpools/b.json", eventPool("m/eventpool/harbour", R"({"Path": "Flood"})")}},
         "b.json: another pool file has the \"LocalAssetName\" m/eventpool/harbour"},
        {{{"spawnpools/persons.json", R"({"SpawnPool": "SPAWNPOOL_DEFAULT_PERSONS", "Prefabs": []})"}},
         "persons.json: \"SpawnPool\" names no spawn pool of the game: SPAWNPOOL_DEFAULT_PERSONS"},
        {{{"eventpools/harbour.json",
           eventPool("m/eventpool/harbour", R"({"Path": "Fire", "Path": "Flood"})")}},
         "harbour.json: the event Fire has the key \"Path\" twice"},
        {{{"eventpools/harbour.json",
           R"({"LocalAssetName": "m/eventpool/harbour", "Events": "Harbour/Fire"})"}},
         "harbour.json: \"Events\" must be a list of events, not a text"},
        {{{"spawnpools/persons.json", R"({"SpawnPool": ["SPAWNPOOL_DEFAULT_PERSON"], "Prefabs": []})"}},
         "persons.json has a \"SpawnPool\" that is not a text: a list"},
        {{{"maps/broken.json", map("", "{}")},
          {"prefabs/box.json", R"({"LocalAssetName": "m/box", "Components": {}})"}},
         "box.json: \"Components\" must be a list of component class names, not an object"},
        // The prefab's asset, which has no file, replaced the map's.
        {{{"maps/broken.json", map("", "{}")}, {"prefabs/box.json", R"({"LocalAssetName": "m/broken"})"}},
         "prefab " + (temporaryFolder() / "mods" / "m" / "prefabs" / "box.json").string() + ": map " +
             (temporaryFolder() / "mods" / "m" / "maps" / "broken.json").string() +
             " has the same \"LocalAssetName\" m/broken"},
        {{{"maps/a.json", map("", "{}")}, {"maps/broken.json", map("", "{}")}},
         "broken.json: map " + (temporaryFolder() / "mods" / "m" / "maps" / "a.json").string() +
             " has the same \"LocalAssetName\" m/broken"},
    });
}

// Of two mods with a map of one name the later one's plays, and the log says which map is passed
// over; a mod that is not mounted stops nothing with a map whose name cannot be read.
TEST_F(RunnerPlayTest, PlaysTheLaterModsMapOfANameAndWarnsOfThoseItPassesOver)
{
    const std::filesystem::path mods = temporaryFolder() / "mods";
    const auto writeMap = [&mods](const std::string& mod, const std::string& content)
    {
        std::filesystem::create_directories(mods / mod / "maps");
        std::ofstream(mods / mod / "maps" / "yard.json") << content;
    };
    const auto yard = [](const std::string& name)
    {
        return R"({"LocalAssetName": "m/yard", "Entities": [{"Id": 1, "Components": {"qsf::MetadataComponent": )"
               R"({"Name": ")" +
               name + R"("}}}]})";
    };
    writeMap("a", yard("Early"));
    writeMap("b", yard("Late"));
    writeMap("c", R"({"LocalAssetName": 5})");
    std::ofstream(mods / "c" / "mod.json") << R"({"Mounted": false})";

    const RunResult result = runHost(playArguments(mods.string()) + " --map m/yard --seconds 0");
    ASSERT_EQ(result.exitCode, 0) << result.output;
    const auto map = [&mods](const std::string& mod)
    { return "map " + (mods / mod / "maps" / "yard.json").string(); };
    expectInOrder(
        result.output,
        {"[WARNING] " + map("a") + " is passed over: " + map("b") +
             " of the later mod b has the same \"LocalAssetName\" m/yard\n",
         "[WARNING] " + map("c") +
             " has a \"LocalAssetName\" that is not a text: 5; its mod c is not mounted, and the map is "
             "passed over\n",
         "[MAP] 1 \"Late\""});
    EXPECT_EQ(result.output.find("Early"), std::string::npos) << result.output;
}

TEST(Runner, RefusesBadInputWithExitCodeTwo)
{
    struct Case
    {
        std::string arguments;
        std::string message;
        int exitCode = 2; // 0 for a bound that still plays
    };
    const std::string plugins = std::string("--plugins ") + VELLUMRUN_PLUGIN_DIR;
    const std::string oneModeOnly = " is a one-player mode: a two-player session plays coop or competitive";
    const Case cases[] = {
        {"--plugins /nonexistent-folder", "cannot load /nonexistent-folder/libvellumrun.so"},
        {"--seconds soon", "--seconds needs a number of seconds"},
        {"--fps 0", "--fps needs a whole number above zero and at most 1000000, not 0"},
        {"--fps 1000001", "--fps needs a whole number above zero and at most 1000000, not 1000001"},
        {"--fps 4294967296", "--fps needs a whole number above zero and at most 1000000, not 4294967296"},
        {plugins + " --fps 1000000 --seconds 0.00001", "Vellumrun Plugin was shutdown succesfully\n", 0},
        {"--game-mode freeplay",
         "--game-mode needs campaign, endless, challenge, coop or competitive, not freeplay"},
        {"--game-mode Coop", "--game-mode needs campaign, endless, challenge, coop or competitive, not Coop"},
        {"--peers 2 --game-mode campaign", "--game-mode campaign" + oneModeOnly},
        {"--game-mode endless --peers 2", "--game-mode endless" + oneModeOnly},
        {"--peers 2 --game-mode challenge", "--game-mode challenge" + oneModeOnly},
        {"--seconds inf", "--seconds needs a number of seconds, not inf"},
        {"--seconds nan", "--seconds needs a number of seconds, not nan"},
        {"--seconds -1", "--seconds needs a number of seconds, not -1"},
        // Out of a double's range, too small as too large: rounded to 0, -1e-400 would pass.
        {"--seconds 1e-400", "--seconds needs a number of seconds, not 1e-400"},
        {"--seconds -1e-400", "--seconds needs a number of seconds, not -1e-400"},
        {"--seconds 2e-310", "--seconds needs a number of seconds, not 2e-310"},
        {"--seconds 1e400", "--seconds needs a number of seconds, not 1e400"},
        {plugins + " --seconds 2.3e-308", "Vellumrun Plugin was shutdown succesfully\n", 0},
        {"--peer-timeout 1e-400",
         "--peer-timeout needs a number of seconds at least 0.1 and at most 3600, not 1e-400"},
        {"--seconds 1e308",
         "--seconds 1e308 at --fps 30 makes more than 4294967295 frames, the most a run plays"},
        {"--seconds 1e18", "--seconds 1e18 at --fps 30 makes more than 4294967295 frames"},
        {"--seconds 5000 --fps 1000000", "--seconds 5000 at --fps 1000000 makes more than 4294967295 frames"},
        {"--peer-timeout 0", "--peer-timeout needs a number of seconds at least 0.1 and at most 3600, not 0"},
        {"--peer-timeout 1e-300",
         "--peer-timeout needs a number of seconds at least 0.1 and at most 3600, not 1e-300"},
        {"--peer-timeout 0.099",
         "--peer-timeout needs a number of seconds at least 0.1 and at most 3600, not 0.099"},
        {"--peer-timeout 3600.5",
         "--peer-timeout needs a number of seconds at least 0.1 and at most 3600, not 3600.5"},
        {"--peer-timeout nan",
         "--peer-timeout needs a number of seconds at least 0.1 and at most 3600, not nan"},
        {"--frobnicate 1", "unknown option --frobnicate"},
        {"--frobnicate", "unknown option --frobnicate"},
        {"--input /nonexistent-input",
         "input file /nonexistent-input cannot be read: cannot open file: there is no such file"},
        {"--input /nonexistent-folder/input.txt",
         "input file /nonexistent-folder/input.txt cannot be read: cannot open file: there is no such file"},
        {"--mods", "option --mods needs a value"},
        {"--mods /nonexistent-mods", "mods folder /nonexistent-mods does not exist"},
        {"--mods " + DEMO_MODS + "/demo/maps/pier.json",
         "mods folder " + DEMO_MODS + "/demo/maps/pier.json is not a folder"},
        {"--log-level LOUD", "unknown log level LOUD"},
        {"--mode play", "--mode needs game or editor, not play"},
        {"--map-state yes", "--map-state needs on or off, not yes"},
        {"--map demo/map/harbour", "--map needs --mods"},
        {"--workdir /nonexistent-work", "working folder /nonexistent-work does not exist"},
        {"--mods " + DEMO_MODS + " --map demo/map/nowhere", "map demo/map/nowhere is in no mounted mod\n"},
        // A prefab is an asset too, but no map.
        {"--mods " + DEMO_MODS + " --map demo/prefab/crate", "map demo/prefab/crate is in no mounted mod\n"},
        // One mod's own folder in place of the folder that holds the mods.
        {"--mods " + DEMO_MODS + "/demo --map demo/map/harbour",
         "map demo/map/harbour is in no mounted mod; " + DEMO_MODS +
             "/demo holds maps/ as one mod does, but the mods folder holds the mods, "
             "each in a sub-folder of its own\n"},
    };
    for (const Case& testCase : cases)
    {
        const RunResult result = runHost(testCase.arguments);
        EXPECT_EQ(result.exitCode, testCase.exitCode) << testCase.arguments;
        EXPECT_NE(result.output.find(testCase.message), std::string::npos) << testCase.arguments << ":\n"
                                                                           << result.output;
    }
}

// The demo's windows: the input selects the pilot boat, clicks its first command, which a trigger
// of the harbour's window script waits for, and the menu bar's button, to which that script
// attached a trigger.
TEST_F(RunnerPlayTest, PlaysTheHarbourWindowsWithTheDemosInputFile)
{
    const RunResult result = playHarbourWithDemoInput(4);
    ASSERT_EQ(result.exitCode, 0) << result.output;
    expectInOrder(result.output,
                  {"[GUI] menu_bar.rml#content: text \"Harbour: all quiet\"\n", "[INPUT] select 170\n",
                   "[GUI] cmd_gui.rml: shown\n", "[INFO] Update Buttons\n", "[INPUT] click cmd_gui.rml#1\n",
                   "[INFO] Moor\n", "[HINT] The pilot boat moors at the quay.\n",
                   "[INPUT] click menu_bar.rml#button_ok\n", "[INFO] Button was pressed: button_ok\n",
                   "[GUI] menu_bar.rml#content: text \"Harbour: the master is on his way\"\n",
                   "[HINT] The harbour master is on his way.\n"});
}

// The demo's input file sends the game's messages that its scripts wait for, then opens the
// game menu with Escape, looks at a script in the script debugger and reloads the scripts.
TEST_F(RunnerPlayTest, PlaysTheDemosMessagesAndScriptDebuggerWithTheDemosInputFile)
{
    const RunResult result = playHarbourWithDemoInput(8);
    ASSERT_EQ(result.exitCode, 0) << result.output;
    expectInOrder(
        result.output,
        {"[INPUT] message em5::Messages::EM5_SPAWN_ENTITY 22\n[HINT] The ambulance has arrived at the "
         "harbour.\n",
         "[INPUT] message em5::Messages::EM5_ACTION_REPAIRED_OR_USED 122\n",
         // The hint comes in the next update, after the lines that tell the last one's repeats.
         "[EBOX] repaired on entity 122\n[OBJECTIVE] event 2: EM5_EVENTOBJECTIVE_38 1/1\n",
         "[HINT] The harbour e-box works again.\n",
         "[INPUT] key Escape down\n[GUI] ingame_main_menu.rml: shown\n"
         "[GUI] ingame_main_menu.rml#caption: shown \"Game menu\"\n",
         "[INPUT] click ingame_main_menu.rml#show_ms_debug\n[GUI] debug_ms_window.rml: shown\n",
         "[GUI] debug_ms_window.rml#debug_text: shown \"Active Mapscripts ",
         "/examples/mods/demo/x64/vellumrun/scripts/harbour_units.txt\"\n",
         "[INPUT] key Escape down\n[GUI] ingame_main_menu.rml: hidden\n",
         // The harbour units' script: its triggers and its variables.
         // A span's classes tell an active trigger, a condition that held and one that failed.
         "[INPUT] click debug_ms_window.rml#7\n[GUI] debug_ms_window.rml#debug_text2: text \"{inactive "
         "script}PilotCar Last Time Active: 0.033333 True Conditions/Required Conditions (0/0)  ",
         "{inactive script}AmbulanceArrives Last Time Active: 1.23332 True Conditions/Required Conditions "
         "(1/1)  \"\n"
         "[GUI] debug_ms_window.rml#debug_text3: text \"Varibales:      StringVaribales:   WorkerPosition: 5 "
         "0 "
         "25WorkerTurn: 1.5708 -0 0WorkerReport: The dock worker stands at 5 0 25   EntityLists:   "
         "ArrivedUnits: {script}22  \"\n",
         "[INPUT] click debug_ms_window.rml#AmbulanceArrives\n[GUI] debug_ms_window.rml#debug_text2: text ",
         "(1/1)  Conditions: {active}UnitSpawned Effects: SendHint \"\n",
         "[INPUT] click ingame_main_menu.rml#reload_scripts\n[INFO] DoShutdown Started\n",
         "[INFO] ***** MapscriptManager created " + std::to_string(demoMapScriptCount()) +
             " mapscripts *****\n",
         "[HINT] Welcome to the harbour. The countdown starts.\n",
         "[INPUT] key Escape down\n[GUI] ingame_main_menu.rml: hidden\n", "[INFO] DoShutdown Started\n"});
    // The demo means to show no error.
    EXPECT_EQ(result.output.find("[ERROR]"), std::string::npos) << result.output;
}

// The game's command system knows the plug-in's commands: a script gives both to its units,
// lists them and runs the floor toggle on a house.
TEST_F(RunnerPlayTest, AScriptGivesThePluginsCommandsAndTogglesAHouseThroughOne)
{
    const std::filesystem::path mod = writeGameMod(R"(InitNewTrigger("Go", true, false);
{
	InitConditions();
		Always();
	InitEffects();
		AddCommand("1 2", "script::ToggleLayerCommand");
		AddCommand("1", "script::MouseClickDummyCommand");
		LogCommands("1");
		ExecuteCommand("script::ToggleLayerCommand", "2", "no_list", "0 0 0", false, "Toggled");
		ExecuteCommand("script::ToggleLayerCommand", "1", "no_list", "0 0 0", false, "NotAHouse");
}
)");
    std::ofstream(mod / "maps" / "yard.json") << R"({"LocalAssetName": "m/map/yard", "Entities": [
        {"Id": 1, "Components": {"em5::CommandableComponent": {}, "qsf::ActionComponent": {}}},
        {"Id": 2, "Components": {"em5::CommandableComponent": {},
            "script::OpenHouseComponent": {"Number of Layers": 2, "Layer 1": [10], "Layer 2": [11], "StartLayer": 1}}},
        {"Id": 10}, {"Id": 11}]})";
    const RunResult result =
        runHost(playArguments((temporaryFolder() / "mods").string()) + " --map m/map/yard --seconds 0.2");
    ASSERT_EQ(result.exitCode, 0) << result.output;
    expectInOrder(result.output,
                  {"[ENTITY] 11 hidden\n", "[INFO] valid script::MouseClickDummyCommand\n",
                   "[INFO] valid script::ToggleLayerCommand\n", "[ENTITY] 10 hidden\n", "[ENTITY] 11 shown\n",
                   "[INFO] Command did not passed the check \"checkContext\": "
                   "script::ToggleLayerCommand\n"});
    EXPECT_EQ(result.output.find("is not valid"), std::string::npos) << result.output;
}

// The demo's commands, played with the demo's input file: a right click lets the selected pilot
// boat use its scripted mouse-click command, a later one aims its next at the entity under the
// mouse, and the house's button in the game's command window shows its upper floor.
TEST_F(RunnerPlayTest, PlaysTheHarbourCommandsWithTheDemosInputFile)
{
    const RunResult result = playHarbourWithDemoInput(5);
    ASSERT_EQ(result.exitCode, 0) << result.output;
    expectInOrder(result.output,
                  {"[INFO] valid script::ToggleLayerCommand\n",
                   "[INFO] valid script::MouseClickDummyCommand\n", "[INPUT] select 170\n",
                   "[INPUT] mouse button Right down\n",
                   // The cursor over the quay shows the scripted command's icon.
                   "[GUI] mouse cursor: icon cursor_inspect\n"
                   "[COMMAND] right click: script::MouseClickDummyCommand by entity 170\n",
                   "[HINT] The pilot boat's crew inspects the quay.\n", "[HINT] Back on the ground floor.\n",
                   "[INPUT] select 2\n", "[GUI] command_window.rml#content: text \"ToggleLayerCommand\"\n",
                   "[INPUT] click command_window.rml#script::ToggleLayerCommand\n",
                   "[COMMAND] button: script::ToggleLayerCommand by entity 2\n",
                   "[ENTITY] 10 hidden\n[ENTITY] 11 shown\n"});
    // Once the camera rests, a left click sends the ambulance to the spot under the mouse, and a
    // right click at it with the pilot boat still selected hails it.
    expectInOrder(result.output,
                  {"[COMMAND] right click: script::MouseClickDummyCommand by entity 170\n",
                   "[INPUT] mouse to 960 700\n", "[INPUT] mouse button Left down\n",
                   "[HINT] The ambulance drives to 21.3", "[INPUT] mouse button Right down\n",
                   "[COMMAND] right click: script::MouseClickDummyCommand by entity 170 at entity 22\n",
                   "[HINT] The pilot boat hails the ambulance.\n", "[MAP] 22 \"\" at (21.3"});
    // The trigger fires once, for the one use.
    const std::string inspected = "[HINT] The pilot boat's crew inspects the quay.\n";
    EXPECT_EQ(result.output.find(inspected, result.output.find(inspected) + 1), std::string::npos)
        << result.output;
}

// The demo's GUI script as the one script of a game, played with the demo's input file.
TEST_F(RunnerPlayTest, PlaysTheHarbourDialogueWithTheDemosInputFile)
{
    const RunResult result = playDemoScriptWithDemoInput("harbour_gui.txt");
    ASSERT_EQ(result.exitCode, 0) << result.output;
    EXPECT_TRUE(containsInOrder(
        result.output,
        {"[GUI] basic_mapscript_gui.rml: shown\n",
         "[GUI] basic_mapscript_gui.rml#headertext: shown \"Cargo\"\n",
         "[GUI] basic_mapscript_gui.rml#id1: shown \"Warehouse\"\n",
         "[GUI] basic_mapscript_gui.rml#id2: shown \"Ship\"\n",
         "[GUI] basic_mapscript_gui.rml#subtitle_text: shown \"Captain: Where shall the cargo go?\"\n",
         "[INPUT] mouse to 640 400\n", "[INPUT] click basic_mapscript_gui.rml#id1\n",
         "[INFO] Button1 was pressed\n", "[GUI] basic_mapscript_gui.rml#id1: hidden\n",
         "[GUI] basic_mapscript_gui.rml#subtitle_text: hidden\n",
         "[GUI] basic_mapscript_gui.rml#big_text: shown \"The crates go to the warehouse.\"\n",
         "[HINT] The crates go to the warehouse.\n", "[GUI] basic_mapscript_gui.rml#big_text: hidden\n",
         "[INFO] DoShutdown Started\n"}));
    EXPECT_EQ(result.output.find("on board"), std::string::npos);
}

TEST_F(RunnerPlayTest, TheDemosGamepadSoundsTheHornAndSwitchesTheHarbourLights)
{
    const RunResult result = playHarbourWithDemoInput(5);
    ASSERT_EQ(result.exitCode, 0) << result.output;
    EXPECT_TRUE(containsInOrder(result.output,
                                {"[INPUT] gamepad attached: Wireless Gamepad with 16 buttons and 6 axes\n",
                                 "[INPUT] gamepad button 1 down\n", "[HINT] The harbour horn sounds.\n",
                                 "[INPUT] gamepad button 1 up\n", "[INPUT] gamepad hat South\n",
                                 "[LAYER] Harbour lights: deactivated\n", "[ENTITY] 210 hidden\n",
                                 "[INPUT] gamepad hat North\n", "[LAYER] Harbour lights: activated\n",
                                 "[ENTITY] 210 shown\n", "[INPUT] gamepad hat None\n"}))
        << result.output;
    EXPECT_EQ(result.output.find("horn sounds.\n[HINT] The harbour horn"), std::string::npos)
        << result.output;
}

// The demo's key script as the one script of a game: the input file's key press sounds
// the horn once, its wheel turn the crane.
TEST_F(RunnerPlayTest, PlaysTheHarbourKeysWithTheDemosInputFile)
{
    const RunResult result = playDemoScriptWithDemoInput("harbour_keys.txt");
    ASSERT_EQ(result.exitCode, 0) << result.output;
    EXPECT_TRUE(containsInOrder(result.output, {"[INPUT] key H down\n", "[HINT] The harbour horn sounds.\n",
                                                "[INPUT] key H up\n", "[INPUT] mouse wheel -120\n",
                                                "[HINT] The crane turns.\n"}))
        << result.output;
    const std::size_t horn = result.output.find("[HINT] The harbour horn sounds.\n");
    EXPECT_EQ(result.output.find("[HINT] The harbour horn sounds.\n", horn + 1), std::string::npos);
    const std::size_t crane = result.output.find("[HINT] The crane turns.\n");
    EXPECT_EQ(result.output.find("[HINT] The crane turns.\n", crane + 1), std::string::npos);
}

// Two entries naming one file share its records, but each keeps what its press conditions saw: both
// count every press of a key, a mouse button, a gamepad button and the hat, in a trigger's conditions
// and in a block's.
TEST_F(RunnerPlayTest, EntriesNamingOneFileEachCountEveryPress)
{
    struct Case
    {
        std::string condition;
        std::string down; // input words that press
        std::string up;   // input words that release
        bool inBlock;
    };
    const Case cases[] = {
        {R"(OnHotkeyPressed("F1"))", "key F1 down", "key F1 up", false},
        {R"(OnMousePressed("Left"))", "button Left down", "button Left up", false},
        {"OnGamepadButtonPressed(1)", "gamepad button 1 down", "gamepad button 1 up", false},
        {R"(OnGamepadPOVPressed("North"))", "gamepad hat North", "gamepad hat None", false},
        {R"(OnHotkeyPressed("F1"))", "key F1 down", "key F1 up", true},
    };
    const std::string counting = "VariableModify(\"N\", \"+\", 1, \"N\");\n"
                                 "ConvertVariableToStringvar(\"N\", \"Text\");\n"
                                 "SendHint(svar(Text));\n";
    for (const Case& testCase : cases)
    {
        SCOPED_TRACE(testCase.condition + (testCase.inBlock ? " in a block" : ""));
        const std::string script = testCase.inBlock
                                       ? "InitNewTrigger(\"Presses\", true, true);\nInitEffects();\nIf();\n" +
                                             testCase.condition + ";\nThen();\n" + counting + "ThenEnd();\n"
                                       : "InitNewTrigger(\"Presses\", true, true);\nInitConditions();\n" +
                                             testCase.condition + ";\nInitEffects();\n" + counting;
        const std::filesystem::path mod = writeGameMod(script);
        std::ofstream(mod / "x64" / "vellumrun" / "MapScript.json")
            << R"({"MapScripts": {"One": {"Path": "scripts/s.txt", "Mode": "MAP_STARTUP", "Maps": ["All"]},)"
            << R"( "Two": {"Path": "scripts/s.txt", "Mode": "MAP_STARTUP", "Maps": ["All"]}}})";
        std::ofstream(mod / "maps" / "yard.json") << R"({"LocalAssetName": "m/map/yard", "Entities": []})";
        const std::filesystem::path input = temporaryFolder() / "input.txt";
        std::ofstream(input) << "0.5 " << testCase.down << "\n0.7 " << testCase.up << "\n1.0 "
                             << testCase.down << "\n";
        const RunResult result = runHost(playArguments((temporaryFolder() / "mods").string()) +
                                         " --map m/map/yard --seconds 1.5 --input " + input.string());
        ASSERT_EQ(result.exitCode, 0) << result.output;
        EXPECT_TRUE(containsInOrder(result.output, {"[HINT] 1\n", "[HINT] 1\n", "[HINT] 2\n", "[HINT] 2\n"}));
        EXPECT_EQ(result.output.find("[HINT] 3\n"), std::string::npos) << result.output;
    }
}

// Each line of an input file either plays (exit code 0 and its [INPUT] line) or stops the host
// before play with its line number (exit code 2); a number is read as the float it is applied as.
TEST_F(RunnerPlayTest, PlaysEachInputLineItCanReadAndRefusesTheOthersWithTheirLineNumber)
{
    struct Case
    {
        std::string content;
        std::string message;
        int exitCode = 2;
    };
    const Case cases[] = {
        {"0.1 mouse 3.4e38 -3.4e38\n", "[INPUT] mouse to 3.4e38 -3.4e38\n", 0},
        {"0.1 mouse 1e-30 540 # a comment after the words\n", "[INPUT] mouse to 1e-30 540\n", 0},
        {"0.1 wheel -3.4e38\n", "[INPUT] mouse wheel -3.4e+38\n", 0},
        {"0.1 gamepad axis 1 1e-30\n0.1 key B down #brake\n", "[INPUT] key B down\n", 0},
        {"# fine\n  # indented\n0.1 select 3 #4\n", "[INPUT] select 3\n", 0},
        {"1 mouse 1e39 540\n", "line 1: mouse needs two numbers"},
        {"1 mouse 1e-50 540\n", "line 1: mouse needs two numbers"},
        {"1 mouse 1e-40 540\n", "line 1: mouse needs two numbers"},
        {"1e-400 key B down\n", "line 1: 1e-400 is no time in seconds"},
        {"-1e-400 key B down\n", "line 1: -1e-400 is no time in seconds"},
        {"1 mouse 540 -1e-46\n", "line 1: mouse needs two numbers"},
        {"1 mouse nan 540\n", "line 1: mouse needs two numbers"},
        {"1 mouse 1 # 2\n", "line 1: mouse needs two numbers"},
        {"1 wheel 1e39\n", "line 1: wheel needs a number"},
        {"1 wheel -1e-50\n", "line 1: wheel needs a number"},
        {"1 gamepad axis 1 1e-50\n", "line 1: gamepad axis needs an axis number and a value from -1 to 1"},
        {"1 gamepad axis 1 4.9e-324\n", "line 1: gamepad axis needs an axis number and a value from -1 to 1"},
        {"# fine\n\n1 mouse 1 2\nsoon click a b\n", "line 4: soon is no time in seconds"},
        {"1 click menu.rml\n", "line 1: click needs a document and an element id"},
        {"1 key B pressed\n", "line 1: key needs a key name and down or up"},
        {"0.1 key Foo down\n", "line 1: no such key Foo"},
        {"1 mouse left 2\n", "line 1: mouse needs two numbers"},
        {"1 gamepad button 0 down\n", "line 1: gamepad button needs a button number and down or up"},
        {"1 gamepad hat north\n", "line 1: gamepad hat needs North, Northeast, East, Southeast, South, "
                                  "Southwest, West, Northwest or None"},
        {"1 gamepad axis 1 2\n", "line 1: gamepad axis needs an axis number and a value from -1 to 1"},
        {"1 gamepad wheel\n", "line 1: gamepad needs button, hat or axis"},
        {"1 select 12 crate\n", "line 1: select needs entity ids"},
        {"1 button Left click\n", "line 1: button needs a mouse button name and down or up"},
        {"0.1 key Escape down\n0.2 button Back down\n", "line 2: no such mouse button Back"},
        {"1 wheel up\n", "line 1: wheel needs a number"},
        {"1 scroll 3\n",
         "line 1: unknown event scroll (click, key, mouse, button, wheel, gamepad, select or message)"},
        {"1 message\n", "line 1: message needs the name of a message"},
        {"1 mouse 1 2\n1 message EM5_SPAWN_ENTITY 3\n",
         "line 2: no condition or handler listens for the message EM5_SPAWN_ENTITY"},
        {"1 message em5::Messages::EM5_SPAWN_ENTITY\n",
         "line 1: message em5::Messages::EM5_SPAWN_ENTITY needs ENTITY_ID"},
        {"1 message em5::Messages::EM5_SPAWN_ENTITY crate\n",
         "line 1: message em5::Messages::EM5_SPAWN_ENTITY needs ENTITY_ID"},
        {"1 message em5::Messages::EM5_SPAWN_ENTITY -3\n",
         "line 1: message em5::Messages::EM5_SPAWN_ENTITY needs ENTITY_ID"},
        {"1 message em5::Messages::EM5_ACTION_FIND_ENTITY_FROM_DIVINGSPOT 1 18446744073709551616\n",
         "line 1: message em5::Messages::EM5_ACTION_FIND_ENTITY_FROM_DIVINGSPOT needs DIVING_SPOT_ID "
         "FOUND_ID"},
        {"1 message em5::Messages::EM5_ACTION_SPEAK_TO_PERSON PersonId=nine\n",
         "line 1: message em5::Messages::EM5_ACTION_SPEAK_TO_PERSON needs [PolicemanId=ID] [PersonId=ID]"},
        {"1 message script::UseEquipment 1 2 Note=axe1\n",
         "line 1: message script::UseEquipment needs CALLER_ID TARGET_ID [Message=TEXT]"},
        {"1 message em5::Messages::EM5_CHANGE_SELECTION 5\n",
         "line 1: message em5::Messages::EM5_CHANGE_SELECTION takes no values"},
        {"1 mouse 1 2\n2 message em5::Messages::EM5_ACTION_SPEAK_TO_PERSON PersonId=1 PolicemanId=2 "
         "PersonId=3\n",
         "line 2: message em5::Messages::EM5_ACTION_SPEAK_TO_PERSON gives PersonId twice"},
        {"1 message script::UseEquipment 1 2 Message=axe1 Message=axe2\n",
         "line 1: message script::UseEquipment gives Message twice"},
    };
    for (const Case& testCase : cases)
    {
        const std::filesystem::path input = temporaryFolder() / "input.txt";
        std::ofstream(input) << testCase.content;
        const RunResult result = runHost(playArguments(DEMO_MODS) + " --input " + input.string());
        EXPECT_EQ(result.exitCode, testCase.exitCode) << testCase.content << result.output;
        EXPECT_NE(result.output.find(testCase.message), std::string::npos)
            << testCase.content << result.output;
    }
}

TEST_F(RunnerPlayTest, IgnoresClicksOnWhatThePlayerCannotSee)
{
    const std::filesystem::path input = temporaryFolder() / "input.txt";
    std::ofstream(input) << "0.1 click basic_mapscript_gui.rml id1\n0.1 click menu.rml start\n"
                            "0.1 click basic_mapscript_gui.rml nothing\n0.2 key Escape down\n"
                            "0.3 button Right down\n0.3 wheel -120\n0.3 wheel 40\n";
    const RunResult result = runHost(playArguments(DEMO_MODS) + " --seconds 0.5 --input " + input.string());
    ASSERT_EQ(result.exitCode, 0) << result.output;
    for (const char* line : {"[INPUT] click basic_mapscript_gui.rml#id1: not visible, ignored\n",
                             "[INPUT] click menu.rml#start: no such document, ignored\n",
                             "[INPUT] click basic_mapscript_gui.rml#nothing: no such element, ignored\n",
                             "[INPUT] key Escape down\n", "[INPUT] mouse button Right down\n",
                             "[INPUT] mouse wheel -120\n[INPUT] mouse wheel 40\n"})
    {
        EXPECT_NE(result.output.find(line), std::string::npos) << line << "\nin:\n" << result.output;
    }
}

// Scenes whose links, houses, camera, animations or events once took the host down: each mod
// plays to its end, and its later triggers still fire.
TEST_F(RunnerPlayTest, PlaysScenesThatOnceBrokeTheHost)
{
    struct Case
    {
        std::string mods;               // a folder of tests/fixtures/mods
        std::vector<std::string> lines; // in order
    };
    const std::string cycle = ": the link would close a cycle\n";
    const Case cases[] = {
        {"destroyed_camera",
         {"[CAMERA] camera entity 1 at ", "[HINT] No camera is left.\n", "[HINT] The script plays on.\n"}},
        {"link_cycles",
         {"[WARNING] qsf::LinkComponent: entity 20 is not linked to entity 20" + cycle,
          "[WARNING] qsf::LinkComponent: entity 22 is not linked to entity 21" + cycle,
          "[WARNING] qsf::LinkComponent: entity 23 is not linked to entity 23" + cycle,
          "[HINT] The script plays on.\n"}},
        {"house_in_its_layer", {"[HINT] The house is selected.\n", "[HINT] The script plays on.\n"}},
        {"removed_animations",
         {"[ANIMATION] play dig on entity 20\n", "[HINT] The pump is mended.\n",
          "[HINT] The script plays on.\n"}},
        {"smoke_after_event",
         {"[FIRE] start on entity 24 for event 1\n", "[EVENT] event 1: won Shed fire\n",
          "[INJURY] SMOKE_POISONING on entity 40, collapsed\n", "[HINT] The script plays on.\n"}},
    };
    for (const Case& testCase : cases)
    {
        expectFixturePlays(testCase.mods, "1", testCase.lines);
    }
}

// A chain of 10,000 links, parents first, and a chain of 2,000 houses, each on the first
// layer of the one before: the map loads, the chain is not closed, a selection of the last
// house reaches the first, and the script plays on. The map is written here: it is large.
TEST_F(RunnerPlayTest, PlaysALongChainOfLinksAndOfHousesToTheEnd)
{
    constexpr int LINKS = 10000;
    constexpr int FIRST_HOUSE = 100001;
    constexpr int LAST_HOUSE = 102000;
    const std::filesystem::path fixture = VELLUMRUN_FIXTURES_DIR "/mods/long_chains";
    const std::filesystem::path mods = temporaryFolder() / "mods";
    std::filesystem::create_directories(mods / "m" / "maps");
    std::filesystem::copy(fixture / "m", mods / "m", std::filesystem::copy_options::recursive);
    {
        std::ofstream map(mods / "m" / "maps" / "yard.json");
        map << R"({"LocalAssetName": "m/map/yard", "Entities": [)" << '\n';
        map << R"({"Id": 1, "Components": {"qsf::LinkComponent": {}}})";
        for (int id = 2; id <= LINKS; ++id)
        {
            map << ",\n"
                << R"({"Id": )" << id << R"(, "Components": {"qsf::LinkComponent": {"ParentId": ")" << id - 1
                << R"("}}})";
        }
        for (int id = FIRST_HOUSE; id <= LAST_HOUSE; ++id)
        {
            map << ",\n"
                << R"({"Id": )" << id
                << R"(, "Components": {"qsf::game::SelectableComponent": {}, "script::OpenHouseComponent": {)";
            if (id < LAST_HOUSE)
            {
                map << R"("Number of Layers": 1, "Layer 1": [)" << id + 1 << "]";
            }
            map << "}}}";
        }
        map << "]}\n";
    }
    const RunResult result =
        runHost(playArguments(mods.string()) + " --map m/map/yard --seconds 1 --map-state off --input " +
                (fixture / "input.txt").string());
    ASSERT_EQ(result.exitCode, 0) << result.output.substr(0, 4000);
    EXPECT_TRUE(
        containsInOrder(result.output, {"[WARNING] qsf::LinkComponent: entity 1 is not linked to entity "
                                        "10000: the link would close a cycle\n",
                                        "[INPUT] select 102000\n", "[HINT] The first house is selected.\n",
                                        "[HINT] The script plays on.\n"}));
}

// A map seen through its camera: the input file's mouse finds the crate under it and aims a right
// click at it; over the ground it names the spot and sends the cart there. Particles the map places
// take a render queue.
TEST_F(RunnerPlayTest, TheMouseFindsWhatTheMapsCameraSeesUnderIt)
{
    const RunResult result = playFixtureWithInput("mouse_pointing", "1");
    ASSERT_EQ(result.exitCode, 0) << result.output;
    expectInOrder(result.output,
                  {"[INFO] bla2\n", "[RENDER] particles of entity 4: render queue 105\n",
                   "[INPUT] mouse to 960 540\n", "[INPUT] mouse button Left down\n",
                   "[OVERLAY] show icon 21 on entity 2\n", "[OVERLAY] show bar 5 on entity 2\n",
                   "[INPUT] select 3\n", "[INPUT] mouse button Right down\n",
                   "[COMMAND] right click: script::MouseClickDummyCommand by entity 3 at entity 2\n",
                   "[HINT] The worker inspects it.\n", "[INPUT] mouse to 1500 300\n",
                   "[INPUT] mouse button Left down\n", "[HINT] 8.28427 0 -3.68",
                   "[MAP] 5 \"cart\" at (8.284 0 -3.682)"});
}

// Pixels far beyond the window and numbers that are no numbers: the mouse finds nothing out
// there (not what a pixel inside the window would show) and a pixel beyond int's range is no
// fault; bones and the camera refuse "nan" and stay as they are, so the camera still sees
// the crate at the window's middle, and the script plays on.
TEST_F(RunnerPlayTest, PixelsFarOutsideAndNumbersThatAreNoNumbersLeaveTheSceneAsItIs)
{
    const std::string mods = VELLUMRUN_FIXTURES_DIR "/mods/far_numbers";
    const RunResult result =
        runHost(playArguments(mods) + " --map m/map/yard --seconds 1 --input " + mods + "/m/input/yard.txt");
    ASSERT_EQ(result.exitCode, 0) << result.output;
    const std::string refused = ": refused, a number is not finite (";
    expectInOrder(result.output,
                  {"[WARNING] SetBonePosition" + refused + "nan nan nan); nothing changed\n",
                   "[WARNING] SetBoneScale" + refused + "nan 1 1); nothing changed\n",
                   "[WARNING] SetBoneRotation" + refused + "nan 0 0); nothing changed\n",
                   "[WARNING] SetTransform" + refused + "0 nan 0); nothing changed\n",
                   "[INPUT] mouse to 4294968320 540\n", "[HINT] 0 0 0\n", "[INPUT] mouse to 1e10 540\n",
                   "[HINT] 0 0 0\n", "[INPUT] mouse to 3.4e38 540\n", "[HINT] 0 0 0\n",
                   "[INPUT] mouse to 960 540\n", "[HINT] The crate is under the mouse.\n",
                   "[HINT] The script plays on.\n", "[MAP] 1 \"\" at (0 20 0)",
                   "[MAP] 5 \"cart\" at (0 0 0)"});
    // The bones the effects took under their control show once, as the map posed them.
    const std::string bones = "[BONE] Mast on entity 3: position 0 0 0, orientation 1 0 0 0, scale 1 1 1\n"
                              "[BONE] Jib on entity 3: position 0 8 0, orientation 1 0 0 0, scale 1 1 1\n";
    ASSERT_NE(result.output.find(bones), std::string::npos) << result.output;
    EXPECT_EQ(result.output.find("[BONE]", result.output.find(bones) + bones.size()), std::string::npos);
}

// What a mod declares of the game's pools, civil persons, spawn points and boundaries reaches the
// event, list and unit effects that need them: each case's lines stand in order in one play.
TEST_F(RunnerPlayTest, AModsPoolsCivilPersonsSpawnPointsAndBoundariesServeItsEffects)
{
    const RunResult result = runHost(playArguments(VELLUMRUN_FIXTURES_DIR "/mods/civil_persons") +
                                     " --map m/map/yard --seconds 1");
    ASSERT_EQ(result.exitCode, 0) << result.output;
    struct Case
    {
        std::string effect;
        std::vector<std::string> lines; // in order
    };
    const Case cases[] = {
        {"AddFreeplayEventPool, StartEvent and ScenarioEventIsOfEventtype",
         {"[EVENT] pool m/eventpool/harbour: added\n",
          "[INFO] Eventtype: boat_fire\n[EVENT] event 1: started\n",
          "[HINT] A boat fire broke out in the harbour.\n"}},
        {"AddGangsterToEvent", {"[GANGSTER] entity 10: turned into em5::GangsterArsonist\n"}},
        {"SetGangsterFleeing", {"[GANGSTER] entity 10: flees, escape type 0\n"}},
        {"BuildingExplode", {"[FIRE] start on entity 20 for event 1\n[PERSON] entity 21: flees from fire\n"}},
        {"SetupBurningBuildingWithPersonAtWindow",
         {"[SPAWN] entity 1 from m/prefab/passer_by\n",
          "[CONTAINER] entity 1 entered entity 30\n[BUILDING] entity 30: person 1 waves out of a window for "
          "event 1\n[FIRE] start on entity 30 for event 1\n"}},
        {"CreatePersonThatNeedToBeResucedByDLK",
         {"[SPAWN] entity 2 from m/prefab/passer_by\n",
          "[OVERLAY] show icon 5 on entity 2\n[OBJECTIVE] event 1: EM5_EVENTOBJECTIVE_04 0/1\n",
          "[ANIMATION] play em5/animation/person/wave_help_from_window on entity 2, looped\n",
          "[MAP] 2 \"\" at (40 6 2) turned (90 0 0)\n"}},
        {"ExecuteVehicleFire's trapped person",
         {"[SPAWN] entity 3 from m/prefab/passer_by\n",
          "[CONTAINER] entity 3 entered entity 50\n[INJURY] BURN_4_GRADE on entity 3, collapsed for event 1\n"
          "[VEHICLE] entity 50: can be cut open for event 1\n"
          "[VEHICLE] entity 50: persons inside trapped for event 1\n"}},
        {"RemoveInvalidEntitiesFromList",
         {"[MAP] 61 \"hurt\"", "[MAP] 62 \"far away\"", "[MAP] 63 \"still a candidate\""}},
        {"SetMaximumUnitAmount",
         {"[UNITS] RTW: at most 5 for player 0\n[HINT] The spawn points' units are counted.\n"}},
    };
    for (const Case& testCase : cases)
    {
        SCOPED_TRACE(testCase.effect);
        expectInOrder(result.output, testCase.lines);
    }
    // Another event type, and an order info that no spawn point lists.
    for (const char* absent : {"A flood broke out.", "LF: at most 5"})
    {
        EXPECT_EQ(result.output.find(absent), std::string::npos) << absent;
    }
}

TEST(Runner, RefusesALibraryWithoutTheExport)
{
    // The host library itself is a shared object without the plug-in export.
    const RunResult result = runHost(std::string("--plugins ") + VELLUMRUN_BROKEN_PLUGIN_DIR);
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_NE(result.output.find("has no export CreatePluginInstance_vellumrun"), std::string::npos)
        << result.output;
}

} // namespace
