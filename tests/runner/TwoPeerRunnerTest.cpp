#include "testing/HostFixture.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/wait.h>

// Two processes of the headless host in one multiplayer session: the host is player 0,
// the client player 1, each printing its lines behind its player index.
namespace
{

class TwoPeerRunnerTest : public host::testing::HostFixture
{
protected:
    // Output of the host program on the test's mod, and its exit code.
    std::string play(int& exitCode)
    {
        const std::filesystem::path mod = temporaryFolder() / "mods" / "m";
        std::filesystem::create_directories(mod / "maps");
        std::filesystem::create_directories(mod / "x64" / "vellumrun" / "scripts");
        std::ofstream(mod / "maps" / "yard.json") << R"({"LocalAssetName": "m/map/yard", "Entities": [
            {"Id": 0, "Components": {"script::MP_LOG_COMPONENT": {}}},
            {"Id": 5, "Components": {"qsf::TransformComponent": {"Position": "1 2 3"}}}, {"Id": 6}]})";
        std::ofstream(mod / "x64" / "vellumrun" / "MapScript.json")
            << R"({"MapScripts": {"S": {"Path": "scripts/s.txt", "Mode": "GAME_STARTUP", "Maps": ["All"]}}})";
        std::ofstream(mod / "x64" / "vellumrun" / "scripts" / "s.txt")
            << R"(InitNewTrigger("Signal", true, false, MP_GUI_Sync);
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
        const std::string command =
            std::string(VELLUMRUN_HOST_BINARY) + " --plugins " + VELLUMRUN_PLUGIN_DIR + " --mods " +
            (temporaryFolder() / "mods").string() + " --workdir " + temporaryFolder().string() +
            " --map m/map/yard --seconds 0.2 --log-level INFO --peers 2 2>&1";
        std::string output;
        FILE* pipe = popen(command.c_str(), "r");
        char buffer[4096];
        for (std::size_t got; (got = fread(buffer, 1, sizeof(buffer), pipe)) > 0;)
        {
            output.append(buffer, got);
        }
        const int status = pclose(pipe);
        exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        return output;
    }
};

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

} // namespace
