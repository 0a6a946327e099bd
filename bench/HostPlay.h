#pragma once

// Plays the built headless host, and other programs, as child processes: what the
// benchmarks that measure a whole play share.
#include "PerfModScript.h"

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

extern char** environ;

namespace bench
{

namespace fs = std::filesystem;

// A fresh folder under the system's temporary one, removed with the object.
class TemporaryFolder
{
public:
    TemporaryFolder()
    {
        std::string pattern = (fs::temp_directory_path() / "vellumrun_bench_XXXXXX").string();
        if (::mkdtemp(pattern.data()) != nullptr)
        {
            path = pattern;
        }
    }
    ~TemporaryFolder()
    {
        if (!path.empty())
        {
            std::error_code ignored;
            fs::remove_all(path, ignored);
        }
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    fs::path path;
};

// A mod of one script in a mods folder, started in that mode on every map.
inline void writeScriptMod(const fs::path& mods, const std::string& name, const std::string& mode,
                           const std::string& script)
{
    const fs::path folder = mods / name / "x64" / "vellumrun";
    fs::create_directories(folder);
    std::ofstream(folder / "MapScript.json")
        << R"({ "MapScripts": { "script": { "Path": "script.txt", "Mode": ")" << mode
        << R"(", "Maps": ["All"] } } })" << '\n';
    std::ofstream(folder / "script.txt") << script;
}

// The perf mod in a mods folder: one EDITOR_STARTUP script of looped triggers on every
// map, and a trigger Check that fires once the first and the last have fired 20 times.
inline void writePerfMod(const fs::path& mods, std::int64_t triggers)
{
    const fs::path folder = mods / "PerfMod" / "x64" / "vellumrun";
    fs::create_directories(folder);
    std::ofstream(folder / "MapScript.json")
        << R"({ "MapScripts": { "perf": { "Path": "perf.txt", "Mode": "EDITOR_STARTUP", "Maps": ["All"] } } })"
        << '\n';
    std::ofstream script(folder / "perf.txt");
    writePerfModScript(script, triggers);
    script << "InitNewTrigger(Check);\n"
           << "InitConditions();\n"
           << "CompareValues(a1, \">=\", 20);\n"
           << "CompareValues(a" << triggers << ", \">=\", 20);\n"
           << "InitEffects();\n"
           << "PrintTriggerInfo();\n";
}

struct ProgramRun
{
    std::int64_t peakBytes = 0;
    std::int64_t wallNanoseconds = 0;
    // Empty when the program ran and exited with code 0.
    std::string error;
};

// Runs the program (found on PATH when the name has no slash) with its standard output in
// `output` and its standard error dropped; the peak resident memory is what wait4 reports.
inline ProgramRun runProgram(std::vector<std::string> arguments, const fs::path& output = "/dev/null")
{
    std::vector<char*> argv;
    for (std::string& argument : arguments)
    {
        argv.push_back(argument.data());
    }
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    const auto start = std::chrono::steady_clock::now();
    pid_t child = 0;
    const int spawned = ::posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0)
    {
        return {0, 0, "cannot start " + arguments[0] + ": " + std::strerror(spawned)};
    }

    int status = 0;
    rusage usage{};
    pid_t waited = 0;
    do
    {
        waited = ::wait4(child, &status, 0, &usage);
    } while (waited < 0 && errno == EINTR);
    const auto wall = std::chrono::steady_clock::now() - start;
    if (waited != child)
    {
        return {0, 0, "cannot wait for " + arguments[0] + ": " + std::strerror(errno)};
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
    {
        const std::string how = WIFEXITED(status) ? "exited with code " + std::to_string(WEXITSTATUS(status))
                                                  : "was ended by signal " + std::to_string(WTERMSIG(status));
        return {0, 0, arguments[0] + " " + how};
    }
    return {static_cast<std::int64_t>(usage.ru_maxrss) * 1024,
            std::chrono::duration_cast<std::chrono::nanoseconds>(wall).count(), ""};
}

// The headless host program built beside this benchmark, and the plug-ins in the build's
// lib folder; `error` says what is missing.
struct BuiltHost
{
    fs::path program;
    fs::path plugins;
    std::string error;
};

inline BuiltHost builtHost()
{
    std::error_code error;
    const fs::path bin = fs::read_symlink("/proc/self/exe", error).parent_path();
    BuiltHost host{bin / "vellumrun-host", bin.parent_path() / "lib", ""};
    if (error || !fs::is_regular_file(host.program))
    {
        host.error = "vellumrun-host not found at " + host.program.string() + "; build it first";
    }
    return host;
}

// Whether the built host and a temporary folder are there for a play; when not, the
// benchmark is skipped, saying why.
inline bool readyToPlay(benchmark::State& state, const BuiltHost& host, const TemporaryFolder& folder)
{
    if (!host.error.empty())
    {
        state.SkipWithError(host.error.c_str());
        return false;
    }
    if (folder.path.empty())
    {
        state.SkipWithError("cannot create a temporary folder");
        return false;
    }
    return true;
}

// A play's folders under a temporary one: the mods folder and an empty working folder.
struct PlayFolders
{
    TemporaryFolder temporary;
    fs::path mods;
    fs::path work;
};

// The folders ready for a play of the built host, the mods folder written by `writeMod`;
// null when the host or a folder is missing, and the benchmark is skipped, saying why.
inline std::unique_ptr<PlayFolders> preparePlay(benchmark::State& state, const BuiltHost& host,
                                                void (*writeMod)(const fs::path& mods))
{
    auto folders = std::make_unique<PlayFolders>();
    if (!readyToPlay(state, host, folders->temporary))
    {
        return nullptr;
    }
    folders->mods = folders->temporary.path / "mods";
    folders->work = folders->temporary.path / "play";
    writeMod(folders->mods);
    fs::create_directories(folders->work);
    return folders;
}

// Plays the mods folder in the editor at 30 frames per second, as the perf figures are taken.
inline ProgramRun playMods(const BuiltHost& host, const fs::path& mods, const fs::path& work, int seconds,
                           const std::string& logLevel = "ERROR", const fs::path& output = "/dev/null")
{
    return runProgram({host.program.string(), "--plugins", host.plugins.string(), "--mods", mods.string(),
                       "--mode", "editor", "--seconds", std::to_string(seconds), "--fps", "30", "--workdir",
                       work.string(), "--log-level", logLevel, "--map-state", "off"},
                      output);
}

} // namespace bench
