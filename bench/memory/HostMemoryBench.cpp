// Peak resident memory per trigger of the headless host playing the perf mod: the
// difference of two real plays, with N triggers and with none, so the host's own
// footprint, the plug-ins and start-up cancel out.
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

struct Play
{
    std::int64_t peakBytes = 0;
    std::string error;
};

// Plays the mods folder for one simulated second and returns the child's peak resident
// memory, which wait4 reports in kilobytes.
Play playHost(const fs::path& host, const fs::path& plugins, const fs::path& mods, const fs::path& work)
{
    // The options compare.sh plays with.
    const std::vector<std::pair<std::string, std::string>> options{{"--plugins", plugins.string()},
                                                                   {"--mods", mods.string()},
                                                                   {"--mode", "editor"},
                                                                   {"--seconds", "1"},
                                                                   {"--fps", "30"},
                                                                   {"--workdir", work.string()},
                                                                   {"--log-level", "ERROR"},
                                                                   {"--map-state", "off"}};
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

std::int64_t ownPeakBytes()
{
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    return static_cast<std::int64_t>(usage.ru_maxrss) * 1024;
}

void BM_HostPeakMemoryPerTrigger(benchmark::State& state)
{
    // The program sits beside this benchmark; the plug-ins in the build's lib folder.
    std::error_code error;
    const fs::path bin = fs::read_symlink("/proc/self/exe", error).parent_path();
    const fs::path host = bin / "vellumrun-host";
    const fs::path plugins = bin.parent_path() / "lib";
    if (error || !fs::is_regular_file(host))
    {
        state.SkipWithError(("vellumrun-host not found at " + host.string() + "; build it first").c_str());
        return;
    }
    const TemporaryFolder folder;
    if (folder.path.empty())
    {
        state.SkipWithError("cannot create a temporary folder");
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
        base = playHost(host, plugins, empty, work);
        loaded = base.error.empty() ? playHost(host, plugins, full, work) : base;
        if (!loaded.error.empty())
        {
            state.SkipWithError(loaded.error.c_str());
            return;
        }
    }
    // A child's peak counts the memory of the process that spawned it, up to the exec:
    // below this process's own peak, the host's figure would be hidden.
    if (base.peakBytes <= ownPeakBytes())
    {
        state.SkipWithError("the host's peak memory is not above this benchmark's own; no figure");
        return;
    }
    state.counters["bytes/trigger"] =
        static_cast<double>(loaded.peakBytes - base.peakBytes) / static_cast<double>(triggers);
    state.counters["peak_0"] = benchmark::Counter(static_cast<double>(base.peakBytes),
                                                  benchmark::Counter::kDefaults, benchmark::Counter::kIs1024);
    state.counters["peak_N"] = benchmark::Counter(static_cast<double>(loaded.peakBytes),
                                                  benchmark::Counter::kDefaults, benchmark::Counter::kIs1024);
}

// Each run plays twice for a second of simulated time; one is enough for a peak.
BENCHMARK(BM_HostPeakMemoryPerTrigger)->Arg(10000)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
