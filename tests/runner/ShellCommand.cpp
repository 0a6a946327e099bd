/*
 * Runs a command through the shell with standard error merged into standard output, reads all of
 * that output, and returns it with the exit code, or -1 when the pipe cannot open or the command
 * did not exit normally.
 */
#include "runner/ShellCommand.h"

#include <array>
#include <cstdio>
#include <sys/wait.h>

namespace runner_tests
{

RunResult runShellCommand(const std::string& command)
{
    // Appending 2>&1 sends both streams into the one pipe.
    const std::string captured = command + " 2>&1";
    FILE* pipe = popen(captured.c_str(), "r");
    if (pipe == nullptr)
    {
        return {-1, {}};
    }
    std::string output;
    std::array<char, 4096> buffer{};
    // fread returns 0 at end of stream or on error, which ends the loop; a short read appends only
    // the bytes it got.
    while (const std::size_t read = std::fread(buffer.data(), 1, buffer.size(), pipe))
    {
        output.append(buffer.data(), read);
    }
    // pclose waits for the shell to finish and gives its wait status.
    const int status = pclose(pipe);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

} // namespace runner_tests
