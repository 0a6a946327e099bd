// Loading a map whose entities are linked in one long chain. Each new link is checked for a
// cycle; the check must not walk the whole chain above or below it, or loading grows with
// the square of the chain.
#include "qsf/Qsf.h"
#include "qsf/map/Map.h"
#include "qsf/map/MapFile.h"
#include "testing/LinkChainMap.h"

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

namespace
{

std::filesystem::path writeChainMap(std::int64_t links, bool parentsFirst)
{
    const std::filesystem::path path = std::filesystem::temp_directory_path() /
                                       ("vellumrun_link_chain_" + std::to_string(::getpid()) + ".json");
    std::ofstream map(path, std::ios::binary);
    host::testing::writeLinkChainMap(map, static_cast<std::uint64_t>(links) + 1, parentsFirst);
    return path;
}

void BM_LoadLinkChain(benchmark::State& state)
{
    qsf::Qsf host;
    host.setLogSystemPresent(false);
    const std::int64_t links = state.range(0);
    const std::filesystem::path map = writeChainMap(links, state.range(1) != 0);
    std::string error;
    for (auto _ : state)
    {
        state.PauseTiming();
        host.getMainMap().clear();
        state.ResumeTiming();
        if (!qsf::mapfile::load(map, host.getMainMap(), error))
        {
            state.SkipWithError(error.c_str());
            break;
        }
    }
    std::filesystem::remove(map);
    state.counters["per_link"] =
        benchmark::Counter(static_cast<double>(links),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// Arguments: links, then 1 for parents first or 0 for children first.
BENCHMARK(BM_LoadLinkChain)
    ->ArgNames({"links", "parents_first"})
    ->Args({5000, 1})
    ->Args({50000, 1})
    ->Args({5000, 0})
    ->Args({50000, 0})
    ->Unit(benchmark::kMillisecond);

} // namespace
