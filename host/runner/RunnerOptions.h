#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace host::runner
{

struct RunnerOptions
{
    std::string pluginFolder = ".";
    std::string modsFolder;
    double seconds = 1.0;
    unsigned framesPerSecond = 30;
    std::string minimumSeverity = "TRACE";
    bool help = false;
};

void printUsage(std::ostream& out);

// Null with a message in `error` when the arguments cannot be read.
std::optional<RunnerOptions> parseRunnerOptions(const std::vector<std::string>& arguments,
                                                std::string& error);

} // namespace host::runner
