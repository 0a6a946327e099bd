// A mod's spawn pool of N prefab names, a few short names repeated (4 bytes each in the
// file), read when the mods are mounted and handed to the game when it starts. Each load
// runs in a child process of its own, which measures how far its peak memory grows, and is
// timed by its processor time; the same load without the pool is the base that both figures
// are taken against. Time and memory per name stay about the same from the small to the large
// pool when both grow linearly with the file.
#include "HostPlay.h"

#include "em5/mod/ModFolders.h"
#include "qsf/Qsf.h"

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <ctime>
#include <fstream>
#include <limits>
#include <string>

namespace
{

namespace fs = bench::fs;

constexpr const char* PREFABS[] = {"a", "b", "c", "d"};

void writePoolMod(const fs::path& mods, std::int64_t names)
{
    const fs::path mod = mods / "pool";
    fs::create_directories(mod / "prefabs");
    fs::create_directories(mod / "spawnpools");
    for (const char* prefab : PREFABS)
    {
        std::ofstream(mod / "prefabs" / (std::string(prefab) + ".json"))
            << R"({"LocalAssetName": ")" << prefab << R"(", "Components": ["qsf::TransformComponent"]})";
    }
    if (names == 0)
    {
        return;
    }
    std::ofstream pool(mod / "spawnpools" / "persons.json", std::ios::binary);
    pool << R"({"SpawnPool": "SPAWNPOOL_DEFAULT_PERSON", "Prefabs": [)";
    for (std::int64_t name = 0; name < names; ++name)
    {
        pool << (name == 0 ? "" : ",") << '"' << PREFABS[name % 4] << '"';
    }
    pool << "]}\n";
}

struct LoadRun
{
    std::int64_t nanoseconds = -1;
    std::int64_t growthBytes = 0;
};

// The process's processor time: on a busy machine the wall time says more about the others.
std::int64_t cpuNanoseconds()
{
    timespec now{};
    ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<std::int64_t>(now.tv_sec) * 1000000000 + now.tv_nsec;
}

// A field of this process's /proc status in bytes ("VmRSS", "VmHWM"); -1 when it cannot be read.
std::int64_t statusBytes(const std::string& field)
{
    std::ifstream status("/proc/self/status");
    std::string name;
    std::int64_t kilobytes = 0;
    while (status >> name)
    {
        if (name == field + ":" && status >> kilobytes)
        {
            return kilobytes * 1024;
        }
        status.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
    }
    return -1;
}

// A forked child's resident memory and peak start as its parent's, heap the earlier benchmarks
// freed but kept included, which the child's allocations would reuse without growing: so each
// figure would depend on what ran before it. Handing that heap back and resetting the peak
// leaves the child's own growth. The resident bytes it starts from; -1 when the peak cannot be reset.
std::int64_t residentBytesFromHere()
{
    ::malloc_trim(0);
    std::ofstream clearRefs("/proc/self/clear_refs");
    clearRefs << "5" << std::flush;
    return clearRefs ? statusBytes("VmRSS") : -1;
}

// Mounts the mods folder and starts a game, in a child process; -1 ns when that failed or its
// memory could not be read. The time is processor time.
LoadRun loadInChild(const fs::path& mods)
{
    int channel[2];
    if (::pipe(channel) != 0)
    {
        return {};
    }
    const pid_t child = ::fork();
    if (child == 0)
    {
        ::close(channel[0]);
        const std::int64_t startBytes = residentBytesFromHere();
        qsf::Qsf host;
        host.setLogSystemPresent(false);
        std::string error;
        const std::int64_t start = cpuNanoseconds();
        const bool mounted = em5::mountModsFolder(mods, error);
        host.setMode(qsf::HostMode::GAME);
        const std::int64_t nanoseconds = cpuNanoseconds() - start;
        const std::int64_t peakBytes = statusBytes("VmHWM");
        LoadRun run;
        if (mounted && startBytes >= 0 && peakBytes >= 0)
        {
            run = {nanoseconds, peakBytes - startBytes};
        }
        const bool written = ::write(channel[1], &run, sizeof run) == sizeof run;
        ::_exit(written ? 0 : 1);
    }
    ::close(channel[1]);
    LoadRun run;
    if (child > 0 && ::read(channel[0], &run, sizeof run) != sizeof run)
    {
        run = {};
    }
    ::close(channel[0]);
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
    {
        return {};
    }
    return run;
}

void BM_LoadSpawnPool(benchmark::State& state)
{
    const bench::TemporaryFolder folder;
    if (folder.path.empty())
    {
        state.SkipWithError("cannot create a temporary folder");
        return;
    }
    const std::int64_t names = state.range(0);
    writePoolMod(folder.path / "base", 0);
    writePoolMod(folder.path / "full", names);
    LoadRun base;
    LoadRun full;
    for (auto _ : state)
    {
        base = loadInChild(folder.path / "base");
        full = loadInChild(folder.path / "full");
        if (base.nanoseconds < 0 || full.nanoseconds < 0)
        {
            state.SkipWithError("the mods folder did not load, or its memory could not be measured");
            return;
        }
        state.SetIterationTime(static_cast<double>(full.nanoseconds) * 1e-9);
    }
    const auto count = static_cast<double>(names);
    state.counters["ns/name"] = static_cast<double>(full.nanoseconds - base.nanoseconds) / count;
    state.counters["bytes/name"] = static_cast<double>(full.growthBytes - base.growthBytes) / count;
    state.counters["growth"] = benchmark::Counter(static_cast<double>(full.growthBytes),
                                                  benchmark::Counter::kDefaults, benchmark::Counter::kIs1024);
    state.counters["file"] = benchmark::Counter(
        static_cast<double>(fs::file_size(folder.path / "full" / "pool" / "spawnpools" / "persons.json")),
        benchmark::Counter::kDefaults, benchmark::Counter::kIs1024);
}

BENCHMARK(BM_LoadSpawnPool)
    ->ArgName("names")
    ->Arg(250000)
    ->Arg(1000000)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace
