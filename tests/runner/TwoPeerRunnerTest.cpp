#include "runner/PeerLines.h"
#include "testing/HostFixture.h"

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

// Two processes of the headless host in one multiplayer session: the host is player 0,
// the client player 1, each printing its lines behind its player index.
namespace
{

using runner_tests::Lines;
using runner_tests::linesOfEachPeer;

// A GUI-sync trigger the client fires and the host runs, an instruction the host sends to
// the client, and a multiplayer log line.
const std::string SIGNAL_SCRIPT = R"(InitNewTrigger("Signal", true, false, MP_GUI_Sync);
{
	InitConditions();
		GUISync_SetCallersAndTargetCondition("5", "6");
	InitEffects();
		GUISync_ReadCallersAndTargetEffect("Callers", "Target", "Player");
		SendHint("Signal");
}
InitNewTrigger("Alarm", true, false);
{
	InitConditions();
		Always();
	InitEffects();
		ActivateTriggerOnClientSide("Bell", "5", "6", 1);
}
InitNewTrigger("Log", true, false, MP_Run_Independend);
{
	InitConditions();
		Always();
	InitEffects();
		SetComponentProperty("0", "script::MP_LOG_COMPONENT", "Incoming Message", "a line of mine");
}
InitNewTrigger("Bell", false, false, MP_Run_Independend);
{
	InitConditions();
		Always();
	InitEffects();
		SendHint("The bell rings");
}
)";

// A hint on both peers in the first frame, and one on the host long after.
const std::string READY_SCRIPT = R"(InitNewTrigger("Ready", true, false, MP_Run_Independend);
{
	InitConditions();
		Always();
	InitEffects();
		SendHint("Ready");
}
InitNewTrigger("Late", true, false);
{
	InitConditions();
		Timer(1000);
	InitEffects();
		SendHint("Played on");
}
)";

struct ScriptFile
{
    std::string key;
    std::string path;
    std::string text;
    std::string mode = "GAME_STARTUP";
};

class TwoPeerRunnerTest : public host::testing::HostFixture
{
protected:
    std::filesystem::path modFolder() { return temporaryFolder() / "mods" / "m"; }
    std::filesystem::path scriptPath(const std::string& path)
    {
        return modFolder() / "x64" / "vellumrun" / path;
    }

    // Writes a mod with the yard map and these scripts.
    void writeMod(const std::vector<ScriptFile>& scripts)
    {
        const std::filesystem::path mod = modFolder();
        std::filesystem::create_directories(mod / "maps");
        std::filesystem::create_directories(mod / "x64" / "vellumrun" / "scripts");
        std::ofstream(mod / "maps" / "yard.json") << R"({"LocalAssetName": "m/map/yard", "Entities": [
            {"Id": 0, "Components": {"script::MP_LOG_COMPONENT": {}}},
            {"Id": 5, "Components": {"qsf::TransformComponent": {"Position": "1 2 3"}}}, {"Id": 6}]})";
        std::string entries;
        for (const ScriptFile& script : scripts)
        {
            entries += std::string(entries.empty() ? "" : ", ") + "\"" + script.key + "\": {\"Path\": \"" +
                       script.path + "\", \"Mode\": \"" + script.mode + R"(", "Maps": ["All"]})";
            std::ofstream(scriptPath(script.path)) << script.text;
        }
        std::ofstream(mod / "x64" / "vellumrun" / "MapScript.json")
            << "{\"MapScripts\": {" << entries << "}}";
    }

    // Output of the host program on the mod written, and its exit code. `seen` is shown each
    // line as it comes, with the process id of the `timeout` that runs the program.
    std::string run(const std::string& seconds, int& exitCode, const std::string& moreOptions = {},
                    const std::function<void(const std::string& line, pid_t timeout)>& seen = {})
    {
        // A session that hangs fails the test rather than holding it for ever.
        std::string command = "exec timeout -k 5 100 ";
        command.append(VELLUMRUN_HOST_BINARY)
            .append(" --plugins ")
            .append(mPluginFolder)
            .append(" --mods ")
            .append((temporaryFolder() / "mods").string())
            .append(" --workdir ")
            .append(temporaryFolder().string())
            .append(" --map m/map/yard --seconds ")
            .append(seconds)
            .append(" --log-level INFO --peers 2 ")
            .append(moreOptions);
        int out[2];
        if (::pipe(out) != 0)
        {
            ADD_FAILURE() << "no pipe";
            return {};
        }
        const pid_t child = ::fork();
        if (child == 0)
        {
            ::dup2(out[1], STDOUT_FILENO);
            ::dup2(out[1], STDERR_FILENO);
            ::close(out[0]);
            ::close(out[1]);
            ::execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
            ::_exit(127);
        }
        ::close(out[1]);
        std::string output;
        FILE* lines = ::fdopen(out[0], "r");
        char* line = nullptr;
        std::size_t capacity = 0;
        for (ssize_t got; (got = ::getline(&line, &capacity, lines)) > 0;)
        {
            output.append(line, static_cast<std::size_t>(got));
            if (seen)
            {
                seen(std::string(line, static_cast<std::size_t>(got)), child);
            }
        }
        std::free(line);
        std::fclose(lines);
        int status = 0;
        ::waitpid(child, &status, 0);
        exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        return output;
    }

    // A folder with the two plug-ins and nothing for brasslift to install: each peer tells of
    // every module it skips.
    void usePluginsWithoutExternalModules()
    {
        const std::filesystem::path plugins = temporaryFolder() / "plugins";
        std::filesystem::create_directories(plugins);
        for (const char* library : {"libbrasslift.so", "libvellumrun.so"})
        {
            std::filesystem::create_symlink(std::filesystem::path(VELLUMRUN_PLUGIN_DIR) / library,
                                            plugins / library);
        }
        mPluginFolder = plugins.string();
    }

    std::string play(const std::vector<ScriptFile>& scripts, const std::string& seconds, int& exitCode)
    {
        writeMod(scripts);
        return run(seconds, exitCode);
    }
    std::string play(int& exitCode) { return play({{"S", "scripts/s.txt", SIGNAL_SCRIPT}}, "0.2", exitCode); }
    void expectThePlayGoesOnAfter(const std::string& flood);

    // The last line of a multiplayer log file of the host or, in its sub-folder, the client.
    std::string lastLine(const std::string& peerFolder, const std::string& fileName)
    {
        std::ifstream file(temporaryFolder() / peerFolder / "vellumrun" / fileName);
        std::string last;
        for (std::string line; std::getline(file, line);)
        {
            last = line;
        }
        return last;
    }

    std::string mPluginFolder = VELLUMRUN_PLUGIN_DIR;
};

// The process ids of the children of `parent`.
std::vector<pid_t> childrenOf(pid_t parent)
{
    std::string path("/proc/");
    path.append(std::to_string(parent)).append("/task/").append(std::to_string(parent)).append("/children");
    std::ifstream file(path);
    std::vector<pid_t> children;
    for (pid_t child = 0; file >> child;)
    {
        children.push_back(child);
    }
    return children;
}

// The warnings and errors of a long output.
std::string warningsIn(const std::string& output)
{
    std::istringstream lines(output);
    std::string found;
    for (std::string line; std::getline(lines, line);)
    {
        if (line.find("[WARNING]") != std::string::npos || line.find("[ERROR]") != std::string::npos)
        {
            found += line.substr(0, 200) + "\n";
        }
    }
    return found;
}

// Writes these texts into the multiplayer log in one frame, on the peers where the
// condition holds (on both without one).
std::string floodScript(const std::string& playerCondition, const std::vector<std::string>& texts)
{
    std::ostringstream script;
    script << "InitNewTrigger(\"Flood\", true, false, MP_Run_Independend);\n{\n\tInitConditions();\n\t\t"
           << (playerCondition.empty() ? "Always();" : playerCondition) << "\n\tInitEffects();\n";
    for (const std::string& text : texts)
    {
        script << "\t\tSetComponentProperty(\"0\", \"script::MP_LOG_COMPONENT\", \"Incoming Message\", "
               << text << ");\n";
    }
    script << "}\n";
    return script.str();
}

TEST_F(TwoPeerRunnerTest, InstructionsTravelBetweenTheTwoProcesses)
{
    int exitCode = -1;
    const std::string output = play(exitCode);
    ASSERT_EQ(exitCode, 0) << output;
    // The host runs its own GUI-sync trigger, then the client's.
    const std::size_t own = output.find("[P0] [HINT] Signal\n");
    ASSERT_NE(own, std::string::npos) << output;
    const std::size_t fromClient = output.find("[P0] [INFO] Message Triggerhash ", own);
    ASSERT_NE(fromClient, std::string::npos) << output;
    EXPECT_NE(output.find(" Player 1Target: 6 was send from Client\n", fromClient), std::string::npos)
        << output;
    EXPECT_NE(output.find("[P0] [HINT] Signal\n", fromClient), std::string::npos) << output;
    EXPECT_EQ(output.find("[P1] [HINT] Signal\n"), std::string::npos) << output;
    // The host's instruction reaches the client and only the client.
    EXPECT_NE(output.find("[P1] [INFO] 1- 1\n"), std::string::npos) << output;
    EXPECT_NE(output.find("[P1] [HINT] The bell rings\n"), std::string::npos) << output;
    EXPECT_EQ(output.find("[P0] [HINT] The bell rings\n"), std::string::npos) << output;
    EXPECT_TRUE(std::filesystem::is_directory(temporaryFolder() / "client" / "vellumrun"));
}

TEST_F(TwoPeerRunnerTest, AClientsLogLineReachesTheHostsFileOfThatPlayer)
{
    int exitCode = -1;
    const std::string output = play(exitCode);
    ASSERT_EQ(exitCode, 0) << output;
    // Each peer prints its own files when the session ends; the host's file of player 2
    // (index 1) can only have the line from the client.
    const std::size_t hostFile = output.find("[P0] [MPLOG] Player2.txt: [");
    ASSERT_NE(hostFile, std::string::npos) << output;
    EXPECT_EQ(output.substr(output.find("]: ", hostFile), 17), "]: a line of mine") << output;
    EXPECT_NE(output.find("[P0] [MPLOG] Player Mixed.txt: ["), std::string::npos) << output;
    std::ifstream file(temporaryFolder() / "vellumrun" / "Player2.txt");
    std::string line;
    ASSERT_TRUE(std::getline(file, line));
    EXPECT_EQ(line.substr(line.find("]: ")), "]: a line of mine");
}

TEST_F(TwoPeerRunnerTest, AClientsTriggerThatStopsItsScriptOnTheHostEndsItAndTheGameGoesOn)
{
    const std::string stopper = R"(InitNewTrigger("Quit", true, false, MP_GUI_Sync);
{
	InitConditions();
		GetLocalPlayerId(1);
	InitEffects();
		SendHint("Quitting");
		StopScenario(")" +
                                scriptPath("scripts/quit.txt").string() +
                                R"(");
		SendHint("After the stop");
		If();
		Then();
			SendHint("In the block");
		ThenEnd();
}
)";
    const std::string later = R"(InitNewTrigger("Later", true, false);
{
	InitConditions();
		Timer(0.3);
	InitEffects();
		SendHint("A later trigger fires");
}
)";
    int exitCode = -1;
    const std::string output =
        play({{"Quit", "scripts/quit.txt", stopper}, {"Later", "scripts/later.txt", later, "MAP_STARTUP"}},
             "0.5", exitCode);
    ASSERT_EQ(exitCode, 0) << output;
    const std::size_t fromClient = output.find("[P0] [INFO] Message Triggerhash ");
    ASSERT_NE(fromClient, std::string::npos) << output;
    const std::size_t quitting = output.find("[P0] [HINT] Quitting\n", fromClient);
    ASSERT_NE(quitting, std::string::npos) << output;
    EXPECT_EQ(output.find("[HINT] After the stop"), std::string::npos) << output;
    EXPECT_EQ(output.find("[HINT] In the block"), std::string::npos) << output;
    EXPECT_NE(output.find("[P0] [HINT] A later trigger fires\n", quitting), std::string::npos) << output;
}

// A game start moves the peer whose trigger asked for it; nothing moves the other, and each peer
// that moves says so.
TEST_F(TwoPeerRunnerTest, LoadMapMovesOnlyThePeersWhoseOwnTriggerRunsItAndEachMoverWarns)
{
    struct Case
    {
        std::string mode;
        std::string conditions;
        std::string map;
        bool hostMoves;
        bool clientMoves;
        int exitCode;
    };
    const std::vector<Case> cases = {
        {"MP_Trigger_Runs_On_Hostside", "", "m/map/buoy", true, false, 0},
        {"MP_Run_Independend", "", "m/map/buoy", true, true, 0},
        // The client's own trigger alone: the client moves and says the host stays.
        {"MP_Run_Independend", "GetLocalPlayerId(1);", "m/map/buoy", false, true, 0},
        {"MP_Trigger_Runs_On_Hostside", "", "m/map/nowhere", false, false, 0},
        // A map that cannot be read moves nobody: the host stops before its game shuts down.
        {"MP_Trigger_Runs_On_Hostside", "", "m/map/bad", false, false, 2},
    };
    for (const Case& row : cases)
    {
        SCOPED_TRACE(row.mode + " " + row.conditions + " to " + row.map);
        const std::string move = "InitNewTrigger(\"Move\", true, false, " + row.mode +
                                 ");\n{\n\tInitConditions();\n\t\tTimer(0.1);\n\t\t" + row.conditions +
                                 "\n\tInitEffects();\n\t\tLoadMap(\"" + row.map + "\");\n}\n";
        writeMod({{"S", "scripts/move.txt", move}});
        std::ofstream(modFolder() / "maps" / "buoy.json") << R"({"LocalAssetName": "m/map/buoy", "Entities": [
            {"Id": 1, "Components": {"qsf::MetadataComponent": {"Name": "Buoy"}}}]})";
        std::ofstream(modFolder() / "maps" / "bad.json") << R"({"LocalAssetName": "m/map/bad", "Entities": [
            {"Id": 1, "Components": {"qsf::MetadataComponent": {"Name": null}}}]})";
        int exitCode = -1;
        const std::string output = run("0.3", exitCode);
        ASSERT_EQ(exitCode, row.exitCode) << output;
        const auto warning = [&](const std::string& mover, const std::string& other)
        {
            return "[WARNING] The " + mover + " moves to map \"" + row.map + "\"; the " + other +
                   " is not moved and stays on its map unless its own trigger loads one\n";
        };
        EXPECT_EQ(output.find("[P0] " + warning("host", "client")) != std::string::npos, row.hostMoves)
            << output;
        EXPECT_EQ(output.find("[P1] " + warning("client", "host")) != std::string::npos, row.clientMoves)
            << output;
        EXPECT_EQ(output.find("[P0] [MAP] 1 \"Buoy\"\n") != std::string::npos, row.hostMoves) << output;
        EXPECT_EQ(output.find("[P1] [MAP] 1 \"Buoy\"\n") != std::string::npos, row.clientMoves) << output;
        EXPECT_EQ(output.find("[MAP] 0 entities"), std::string::npos) << output;
        // The host stopped: the client plays on alone.
        EXPECT_EQ(output.find("[P1] [WARNING] The other peer is gone: its connection ended\n") !=
                      std::string::npos,
                  row.exitCode == 2)
            << output;
    }
}

// A switch reads the new map whole before the game shuts down and makes nothing of it then: a
// map it refuses writes, empties and sends no log line, and one it plays sends its log
// component's line once.
TEST_F(TwoPeerRunnerTest, ASwitchSendsTheNewMapsLogLineOnceAndARefusedMapNone)
{
    struct Case
    {
        std::string map;
        int exitCode;
        // How often each file of the client holds each text.
        std::vector<std::pair<std::string, int>> clientHolds;
    };
    const std::vector<Case> cases = {
        {"m/map/night", 0, {{"the night begins", 1}, {"written while only checked", 0}}},
        {"m/map/bad", 2, {{"the night begins", 0}, {"written while only checked", 0}}},
    };
    for (const Case& row : cases)
    {
        SCOPED_TRACE(row.map);
        const std::string script = R"(InitNewTrigger("Log", true, false, MP_Run_Independend);
{
	InitConditions();
		Always();
	InitEffects();
		SetComponentProperty("0", "script::MP_LOG_COMPONENT", "Incoming Message", "line of the running game");
}
InitNewTrigger("Go", true, false);
{
	InitConditions();
		Timer(0.2);
	InitEffects();
		LoadMap(")" + row.map +
                                   R"(");
}
)";
        writeMod({{"S", "scripts/s.txt", script}});
        std::ofstream(modFolder() / "maps" / "night.json")
            << R"({"LocalAssetName": "m/map/night", "Entities": [
            {"Id": 0, "Components": {"script::MP_LOG_COMPONENT": {"Incoming Message": "the night begins"}}}]})";
        std::ofstream(modFolder() / "maps" / "bad.json") << R"({"LocalAssetName": "m/map/bad", "Entities": [
            {"Id": 0, "Components": {"script::MP_LOG_COMPONENT": {"Incoming Message": "written while only checked"}}},
            {"Id": 1, "Components": {"qsf::TransformComponent": "1 2 3"}}]})";
        int exitCode = -1;
        const std::string output = run("0.5", exitCode);
        ASSERT_EQ(exitCode, row.exitCode) << output;
        for (const char* fileName : {"Player1.txt", "Player Mixed.txt"})
        {
            std::ifstream file(temporaryFolder() / "client" / "vellumrun" / fileName);
            const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
            for (const auto& [held, times] : row.clientHolds)
            {
                int found = 0;
                for (std::size_t at = text.find(held); at != std::string::npos; at = text.find(held, at + 1))
                {
                    ++found;
                }
                EXPECT_EQ(found, times) << fileName << " holds " << held << ":\n" << text;
            }
        }
        // A refused switch leaves the host's own file as the running game wrote it.
        std::ifstream hostFile(temporaryFolder() / "vellumrun" / "Player1.txt");
        const std::string hostText((std::istreambuf_iterator<char>(hostFile)),
                                   std::istreambuf_iterator<char>());
        if (row.exitCode != 0)
        {
            EXPECT_NE(hostText.find("line of the running game"), std::string::npos) << hostText;
        }
        EXPECT_EQ(hostText.find("written while only checked"), std::string::npos) << hostText;
        std::filesystem::remove_all(temporaryFolder() / "vellumrun");
        std::filesystem::remove_all(temporaryFolder() / "client");
    }
}

// After a heavy first frame the session goes on: a later trigger fires on both peers, and
// each one's later line reaches the other.
void TwoPeerRunnerTest::expectThePlayGoesOnAfter(const std::string& flood)
{
    const std::string later = R"(InitNewTrigger("Later", true, false, MP_Run_Independend);
{
	InitConditions();
		Timer(0.3);
	InitEffects();
		SendHint("A later trigger fires");
		SetComponentProperty("0", "script::MP_LOG_COMPONENT", "Incoming Message", "after the flood");
}
)";
    int exitCode = -1;
    const std::string output =
        play({{"Flood", "scripts/flood.txt", flood}, {"Later", "scripts/later.txt", later, "MAP_STARTUP"}},
             "0.5", exitCode);
    ASSERT_EQ(exitCode, 0) << warningsIn(output);
    EXPECT_EQ(output.find("The other peer is gone"), std::string::npos) << warningsIn(output);
    EXPECT_NE(output.find("[P0] [HINT] A later trigger fires\n"), std::string::npos);
    EXPECT_NE(output.find("[P1] [HINT] A later trigger fires\n"), std::string::npos);
    EXPECT_TRUE(lastLine(".", "Player2.txt").ends_with("]: after the flood"));
    EXPECT_TRUE(lastLine("client", "Player1.txt").ends_with("]: after the flood"));
}

// Far more than the connection holds at once, both ways in the same frame.
TEST_F(TwoPeerRunnerTest, ThousandsOfLinesOnEachPeerInOneFrame)
{
    std::vector<std::string> texts;
    for (int line = 0; line < 3000; ++line)
    {
        std::string text("\"");
        texts.push_back(text.append(std::to_string(100000 + line)).append(54, 'x').append("\""));
    }
    expectThePlayGoesOnAfter(floodScript("", texts));
}

// A trigger that makes the string variable Long of that many characters.
std::string longTextScript(std::size_t characters)
{
    return std::string("InitNewTrigger(\"Text\", true, false, MP_Run_Independend);\n{\n\tInitConditions();\n"
                       "\t\tAlways();\n\tInitEffects();\n\t\tAppendStringToStringVar(\"Long\", \"") +
           std::string(characters, 'y') + "\");\n}\n";
}

// 80 texts of 60,000 characters: about 5 MB in one frame of the host, more than the
// receiver takes in one piece.
TEST_F(TwoPeerRunnerTest, AFrameOfFiveMegabytesFromTheHost)
{
    expectThePlayGoesOnAfter(longTextScript(60000) +
                             floodScript("GetLocalPlayerId(0);", std::vector<std::string>(80, "svar(Long)")));
}

// 200 texts of 64,000 characters: more than a frame carries. What does not fit goes in the
// frames after, and the client's file has every line, in order before the later one.
TEST_F(TwoPeerRunnerTest, WhatAFrameCannotCarryReachesTheClientInTheFramesAfter)
{
    expectThePlayGoesOnAfter(
        longTextScript(64000) +
        floodScript("GetLocalPlayerId(0);", std::vector<std::string>(200, "svar(Long)")));
    std::ifstream file(temporaryFolder() / "client" / "vellumrun" / "Player1.txt");
    const std::string longLine = "]: " + std::string(64000, 'y');
    int floodLines = 0;
    for (std::string line; std::getline(file, line);)
    {
        floodLines += line.ends_with(longLine) ? 1 : 0;
    }
    EXPECT_EQ(floodLines, 200);
}

// A client that stops answering mid-session (here stopped by a signal) is given up after the
// limit: the host stops it and plays on alone to the end.
TEST_F(TwoPeerRunnerTest, AClientThatStopsAnsweringIsStoppedAndTheHostPlaysOnAlone)
{
    writeMod({{"S", "scripts/s.txt", READY_SCRIPT}});
    pid_t client = 0;
    int exitCode = -1;
    // A session long enough that the client is stopped well inside it.
    const std::string output = run("1200", exitCode, "--peer-timeout 2",
                                   [&](const std::string& line, pid_t timeout)
                                   {
                                       if (client != 0 || line != "[P1] [HINT] Ready\n")
                                       {
                                           return;
                                       }
                                       const std::vector<pid_t> hosts = childrenOf(timeout);
                                       const std::vector<pid_t> clients =
                                           hosts.size() == 1 ? childrenOf(hosts[0]) : std::vector<pid_t>();
                                       if (clients.size() == 1)
                                       {
                                           client = clients[0];
                                           ::kill(client, SIGSTOP);
                                       }
                                   });
    ASSERT_NE(client, 0) << output;
    const bool clientEnded = ::kill(client, 0) != 0 && errno == ESRCH;
    if (!clientEnded)
    {
        ::kill(client, SIGKILL);
    }
    EXPECT_TRUE(clientEnded);
    EXPECT_EQ(exitCode, 3) << warningsIn(output);
    const std::size_t gone =
        output.find("[P0] [WARNING] The other peer is gone: it did not answer for 2 seconds\n");
    ASSERT_NE(gone, std::string::npos) << warningsIn(output);
    EXPECT_NE(output.find("[P0] [HINT] Played on\n", gone), std::string::npos) << warningsIn(output);
}

// Both peers install the plug-ins at the same moment and tell on standard error of each module
// they skip: each line comes whole and names its peer, as the log's lines on standard output do.
TEST_F(TwoPeerRunnerTest, StandardErrorLinesComeWholeEachBehindItsPeer)
{
    writeMod({{"S", "scripts/s.txt", READY_SCRIPT}});
    usePluginsWithoutExternalModules();
    int exitCode = -1;
    const std::string output = run("0.1", exitCode);
    EXPECT_EQ(exitCode, 0) << warningsIn(output);
    const std::string skipped = "Skipped the external module \"";
    const std::filesystem::path externals = temporaryFolder() / "plugins" / "externals";
    const std::map<std::string, Lines> peers = linesOfEachPeer(output);
    ASSERT_EQ(peers.size(), 2U) << output;
    for (const auto& [peer, lines] : peers)
    {
        std::set<std::string> modules;
        for (const std::string& line : lines)
        {
            if (line.find("external module") == std::string::npos)
            {
                continue;
            }
            const std::size_t end = line.find('"', skipped.size());
            const std::string module = line.substr(skipped.size(), end - skipped.size());
            EXPECT_EQ(line, skipped + module + "\": cannot copy \"" + (externals / module).string() +
                                "\": No such file or directory")
                << peer;
            modules.insert(module);
        }
        EXPECT_EQ(modules.size(), 28U) << peer;
    }
}

// A refusal once the session has begun comes from both peers, each behind its prefix.
TEST_F(TwoPeerRunnerTest, BothPeersRefuseAMapThatCannotBeReadEachBehindItsPeer)
{
    writeMod({{"S", "scripts/s.txt", READY_SCRIPT}});
    std::ofstream(modFolder() / "maps" / "yard.json") << R"({"LocalAssetName": "m/map/yard", "Entities": [)";
    int exitCode = -1;
    const std::string output = run("0.1", exitCode);
    EXPECT_EQ(exitCode, 2) << output;
    const std::map<std::string, Lines> peers = linesOfEachPeer(output);
    for (const std::string peer : {"[P0] ", "[P1] "})
    {
        const auto found = peers.find(peer);
        ASSERT_NE(found, peers.end()) << output;
        const Lines& lines = found->second;
        EXPECT_NE(std::find_if(lines.begin(), lines.end(),
                               [](const std::string& line)
                               { return line.starts_with("vellumrun-host: map "); }),
                  lines.end())
            << output;
    }
}

// The listing at the session's end is of the host's own files: a log of any size is listed
// line by line; a link is not followed nor a pipe waited on; every message names its peer.
TEST_F(TwoPeerRunnerTest, TheClosingListingTakesALogOfAnySizeLineByLine)
{
    writeMod({{"S", "scripts/s.txt", SIGNAL_SCRIPT}});
    const std::filesystem::path hostLogs = temporaryFolder() / "vellumrun";
    const std::filesystem::path clientLogs = temporaryFolder() / "client" / "vellumrun";
    std::filesystem::create_directories(hostLogs);
    std::filesystem::create_directories(clientLogs);
    // More than the 64 MiB a content file may hold.
    const std::string filler(1000, 'x');
    constexpr int LINES = 68'000;
    {
        std::ofstream archive(hostLogs / "Archive.txt");
        for (int line = 0; line < LINES; ++line)
        {
            archive << line << filler << '\n';
        }
    }
    ASSERT_EQ(::mkfifo((hostLogs / "Pipe.txt").c_str(), 0600), 0);
    ASSERT_EQ(::mkfifo((clientLogs / "Pipe.txt").c_str(), 0600), 0);
    std::filesystem::create_symlink("/etc/passwd", hostLogs / "Outside.txt");

    int exitCode = -1;
    const std::string output = run("0.2", exitCode);
    EXPECT_EQ(exitCode, 0) << warningsIn(output);
    std::istringstream lines(output);
    const std::string archivePrefix = "[P0] [MPLOG] Archive.txt: ";
    int listed = 0;
    for (std::string line; std::getline(lines, line);)
    {
        const bool named = line.find("Archive.txt") != std::string::npos ||
                           line.find("Pipe.txt") != std::string::npos ||
                           line.find("Outside.txt") != std::string::npos;
        if (named && !line.starts_with("[P0] ") && !line.starts_with("[P1] "))
        {
            ADD_FAILURE() << "without its peer: " << line.substr(0, 200);
        }
        if (line.starts_with(archivePrefix) &&
            line.compare(archivePrefix.size(), std::string::npos, std::to_string(listed) + filler) == 0)
        {
            ++listed;
        }
    }
    EXPECT_EQ(listed, LINES);
    EXPECT_EQ(output.find("[MPLOG] Outside.txt"), std::string::npos);
    for (const std::string expected :
         {"[P0] [WARNING] Multiplayer log file vellumrun/Pipe.txt is not listed: not a regular file\n",
          "[P0] [WARNING] Multiplayer log file vellumrun/Outside.txt is not listed: not a regular file\n",
          "[P1] [WARNING] Multiplayer log file vellumrun/Pipe.txt is not listed: not a regular file\n"})
    {
        EXPECT_NE(output.find(expected), std::string::npos) << expected << warningsIn(output);
    }
}

} // namespace
