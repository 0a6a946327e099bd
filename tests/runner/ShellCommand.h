#pragma once

#include <string>

namespace runner_tests
{

struct RunResult
{
    int exitCode;
    std::string output;
};

// Runs a shell command line with both output streams captured; -1 when it did not exit by itself.
RunResult runShellCommand(const std::string& command);

} // namespace runner_tests
