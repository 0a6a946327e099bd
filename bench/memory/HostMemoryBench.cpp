// Peak resident memory of the headless host. Per trigger on the perf mod: the difference
// of two real plays, with N triggers and with none, so the host's own footprint, the
// plug-ins and start-up cancel out. Over time: a looped script that changes nothing,
// played for a minute and for ten, whose peaks should not differ.
#include "PerfModScript.h"

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

extern char** environ;

namespace
{

namespace fs = std::filesystem;

// A fresh folder under the system's temporary one, removed with the object.
class TemporaryFolder
{
public:
    TemporaryFolder()
    {
        std::string pattern = (fs::temp_directory_path() / "vellumrun_memory_XXXXXX").string();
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

// The mod the perf scripts play: one EDITOR_STARTUP script of looped triggers on every
// map, and a trigger Check that fires once the first and the last have fired 20 times.
void writePerfMod(const fs::path& mods, std::int64_t triggers)
{
    const fs::path folder = mods / "PerfMod" / "x64" / "vellumrun";
    fs::create_directories(folder);
    std::ofstream(folder / "MapScript.json")
        << R"({ "MapScripts": { "perf": { "Path": "perf.txt", "Mode": "EDITOR_STARTUP", "Maps": ["All"] } } })"
        << '\n';
    std::ofstream script(folder / "perf.txt");
    bench::writePerfModScript(script, triggers);
    script << "InitNewTrigger(Check);\n"
           << "InitConditions();\n"
           << "CompareValues(a1, \">=\", 20);\n"
           << "CompareValues(a" << triggers << ", \">=\", 20);\n"
           << "InitEffects();\n"
           << "PrintTriggerInfo();\n";
}

// A game's looped trigger that every frame finds its variable as it is, sets it to the
// same value, logs its name and shows a hint: nothing it keeps changes, what it leaves
// in the log and on screen is printed and done with.
void writeIdleMod(const fs::path& mods)
{
    const fs::path folder = mods / "IdleMod" / "x64" / "vellumrun";
    fs::create_directories(folder);
    std::ofstream(folder / "MapScript.json")
        << R"({ "MapScripts": { "idle": { "Path": "idle.txt", "Mode": "GAME_STARTUP", "Maps": ["All"] } } })"
        << '\n';
    std::ofstream(folder / "idle.txt") << "InitNewTrigger(Idle, true, true);\n"
                                       << "InitConditions();\n"
                                       << "CompareValues(a, \">=\", 0);\n"
                                       << "InitEffects();\n"
                                       << "SetVariable(a, 1);\n"
                                       << "PrintTriggerInfo();\n"
                                       << "SendHint(\"All quiet on the quay.\");\n";
}

struct Play
{
    std::int64_t peakBytes = 0;
    std::string error;
};

using Options = std::vector<std::pair<std::string, std::string>>;

// Plays with these options and returns the child's peak resident memory, which wait4
// reports in kilobytes.
Play playHost(const fs::path& host, const Options& options, const fs::path& mods)
{
    std::string program = host.string();
    std::vector<char*> argv{program.data()};
    for (auto& [option, value] : options)
    {
        argv.push_back(const_cast<char*>(option.c_str()));
        argv.push_back(const_cast<char*>(value.c_str()));
    }
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    const int spawned = ::posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0)
    {
        return {0, "cannot start " + host.string() + ": " + std::strerror(spawned)};
    }

    int status = 0;
    rusage usage{};
    pid_t waited = 0;
    do
    {
        waited = ::wait4(child, &status, 0, &usage);
    } while (waited < 0 && errno == EINTR);
    if (waited != child)
    {
        return {0, std::string("cannot wait for vellumrun-host: ") + std::strerror(errno)};
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
    {
        const std::string how = WIFEXITED(status) ? "exited with code " + std::to_string(WEXITSTATUS(status))
                                                  : "was ended by signal " + std::to_string(WTERMSIG(status));
        return {0, "vellumrun-host " + how + " playing " + mods.string()};
    }
    return {static_cast<std::int64_t>(usage.ru_maxrss) * 1024, ""};
}

// The options compare.sh plays with: the perf mod's editor script for one second.
Options perfModOptions(const fs::path& plugins, const fs::path& mods, const fs::path& work)
{
    return {{"--plugins", plugins.string()},
            {"--mods", mods.string()},
            {"--mode", "editor"},
            {"--seconds", "1"},
            {"--fps", "30"},
            {"--workdir", work.string()},
            {"--log-level", "ERROR"},
            {"--map-state", "off"}};
}

// A game of that many simulated seconds whose every line is printed.
Options idleGameOptions(const fs::path& plugins, const fs::path& mods, const fs::path& work, int seconds)
{
    return {{"--plugins", plugins.string()},
            {"--mods", mods.string()},
            {"--seconds", std::to_string(seconds)},
            {"--fps", "30"},
            {"--workdir", work.string()},
            {"--log-level", "TRACE"},
            {"--map-state", "off"}};
}

std::int64_t ownPeakBytes()
{
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    return static_cast<std::int64_t>(usage.ru_maxrss) * 1024;
}

// The program sits beside this benchmark; the plug-ins in the build's lib folder. Empty
// paths, with the benchmark skipped, when the program or the play's folder is not there.
struct HostProgram
{
    fs::path host;
    fs::path plugins;
};

HostProgram findHostProgram(benchmark::State& state, const TemporaryFolder& folder)
{
    if (folder.path.empty())
    {
        state.SkipWithError("cannot create a temporary folder");
        return {};
    }
    std::error_code error;
    const fs::path bin = fs::read_symlink("/proc/self/exe", error).parent_path();
    const fs::path host = bin / "vellumrun-host";
    if (error || !fs::is_regular_file(host))
    {
        state.SkipWithError(("vellumrun-host not found at " + host.string() + "; build it first").c_str());
        return {};
    }
    return {host, bin.parent_path() / "lib"};
}

// A child's peak counts the memory of the process that spawned it, up to the exec: below
// this process's own peak, the host's figure would be hidden.
bool peakIsTheHosts(benchmark::State& state, const Play& play)
{
    if (play.peakBytes <= ownPeakBytes())
    {
        state.SkipWithError("the host's peak memory is not above this benchmark's own; no figure");
        return false;
    }
    return true;
}

benchmark::Counter bytesCounter(std::int64_t bytes)
{
    return benchmark::Counter(static_cast<double>(bytes), benchmark::Counter::kDefaults,
                              benchmark::Counter::kIs1024);
}

void BM_HostPeakMemoryPerTrigger(benchmark::State& state)
{
    const TemporaryFolder folder;
    const HostProgram program = findHostProgram(state, folder);
    if (program.host.empty())
    {
        return;
    }
    const std::int64_t triggers = state.range(0);
    const fs::path empty = folder.path / "mods-0";
    const fs::path full = folder.path / ("mods-" + std::to_string(triggers));
    const fs::path work = folder.path / "play";
    writePerfMod(empty, 0);
    writePerfMod(full, triggers);
    fs::create_directories(work);

    Play base;
    Play loaded;
    for (auto _ : state)
    {
        base = playHost(program.host, perfModOptions(program.plugins, empty, work), empty);
        loaded = base.error.empty()
                     ? playHost(program.host, perfModOptions(program.plugins, full, work), full)
                     : base;
        if (!loaded.error.empty())
        {
            state.SkipWithError(loaded.error.c_str());
            return;
        }
    }
    if (!peakIsTheHosts(state, base))
    {
        return;
    }
    state.counters["bytes/trigger"] =
        static_cast<double>(loaded.peakBytes - base.peakBytes) / static_cast<double>(triggers);
    state.counters["peak_0"] = bytesCounter(base.peakBytes);
    state.counters["peak_N"] = bytesCounter(loaded.peakBytes);
}

// A game that goes on changes nothing in what the host keeps: its peak after ten minutes
// of simulated time is that after one.
void BM_HostPeakMemoryOverTime(benchmark::State& state)
{
    const TemporaryFolder folder;
    const HostProgram program = findHostProgram(state, folder);
    if (program.host.empty())
    {
        return;
    }
    const fs::path mods = folder.path / "mods";
    const fs::path work = folder.path / "play";
    writeIdleMod(mods);
    fs::create_directories(work);

    Play minute;
    Play tenMinutes;
    for (auto _ : state)
    {
        minute = playHost(program.host, idleGameOptions(program.plugins, mods, work, 60), mods);
        tenMinutes = minute.error.empty()
                         ? playHost(program.host, idleGameOptions(program.plugins, mods, work, 600), mods)
                         : minute;
        if (!tenMinutes.error.empty())
        {
            state.SkipWithError(tenMinutes.error.c_str());
            return;
        }
    }
    if (!peakIsTheHosts(state, minute))
    {
        return;
    }
    state.counters["peak_60s"] = bytesCounter(minute.peakBytes);
    state.counters["peak_600s"] = bytesCounter(tenMinutes.peakBytes);
    state.counters["growth_%"] = 100.0 * static_cast<double>(tenMinutes.peakBytes - minute.peakBytes) /
                                 static_cast<double>(minute.peakBytes);
}

// Each run plays twice for a second of simulated time; one is enough for a peak.
BENCHMARK(BM_HostPeakMemoryPerTrigger)->Arg(10000)->Iterations(1)->Unit(benchmark::kMillisecond);
// Plays 18,000 frames and 1,800; once is enough.
BENCHMARK(BM_HostPeakMemoryOverTime)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
