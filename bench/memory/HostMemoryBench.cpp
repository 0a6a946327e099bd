// Peak resident memory per trigger of the headless host playing the perf mod: the
// difference of two real plays, with N triggers and with none, so the host's own
// footprint, the plug-ins and start-up cancel out.
#include "HostPlay.h"

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <cstdint>
#include <string>

namespace
{

using bench::fs::path;

std::int64_t ownPeakBytes()
{
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    return static_cast<std::int64_t>(usage.ru_maxrss) * 1024;
}

void BM_HostPeakMemoryPerTrigger(benchmark::State& state)
{
    const bench::BuiltHost host = bench::builtHost();
    const bench::TemporaryFolder folder;
    if (!bench::readyToPlay(state, host, folder))
    {
        return;
    }
    const std::int64_t triggers = state.range(0);
    const path empty = folder.path / "mods-0";
    const path full = folder.path / ("mods-" + std::to_string(triggers));
    const path work = folder.path / "play";
    bench::writePerfMod(empty, 0);
    bench::writePerfMod(full, triggers);
    bench::fs::create_directories(work);

    bench::ProgramRun base;
    bench::ProgramRun loaded;
    for (auto _ : state)
    {
        base = bench::playMods(host, empty, work, 1);
        loaded = base.error.empty() ? bench::playMods(host, full, work, 1) : base;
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
