#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <string>
#include <sys/wait.h>

namespace
{

struct RunResult
{
    int exitCode;
    std::string output;
};

// Runs the host program with both output streams captured.
RunResult runHost(const std::string& arguments)
{
    const std::string command = std::string(VELLUMRUN_HOST_BINARY) + " " + arguments + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr)
    {
        return {-1, {}};
    }
    std::string output;
    std::array<char, 4096> buffer{};
    while (const std::size_t read = std::fread(buffer.data(), 1, buffer.size(), pipe))
    {
        output.append(buffer.data(), read);
    }
    const int status = pclose(pipe);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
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
    EXPECT_NE(result.output.find("--plugins DIR"), std::string::npos);
}

TEST(Runner, RefusesBadInputWithExitCodeTwo)
{
    struct Case
    {
        std::string arguments;
        std::string message;
    };
    const Case cases[] = {
        {"--plugins /nonexistent-folder", "cannot load /nonexistent-folder/libvellumrun.so"},
        {"--seconds soon", "--seconds needs a number of seconds"},
        {"--fps 0", "--fps needs a whole number above zero"},
        {"--frobnicate 1", "unknown option --frobnicate"},
        {"--mods", "option --mods needs a value"},
        {"--mods /nonexistent-mods", "mods folder /nonexistent-mods does not exist"},
        {"--log-level LOUD", "unknown log level LOUD"},
    };
    for (const Case& testCase : cases)
    {
        const RunResult result = runHost(testCase.arguments);
        EXPECT_EQ(result.exitCode, 2) << testCase.arguments;
        EXPECT_NE(result.output.find(testCase.message), std::string::npos) << testCase.arguments << ":\n"
                                                                            << result.output;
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
