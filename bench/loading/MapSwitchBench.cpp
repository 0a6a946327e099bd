// A map of N entities, a name and a place each, loaded as a direct start loads it and as a
// switch to it does: read and checked whole first, then built after the running game has shut
// down. The switch's cost over the start's is what checking before the shut-down adds; the
// running game's shut-down itself is not timed (each load finds an empty map).
#include "HostPlay.h"

#include "em5/mod/ModFolders.h"
#include "qsf/Qsf.h"
#include "qsf/map/Map.h"
#include "qsf/map/MapFile.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <fstream>
#include <string>

namespace
{

namespace fs = bench::fs;

void writeMapMod(const fs::path& mods, std::int64_t entities)
{
    const fs::path maps = mods / "big" / "maps";
    fs::create_directories(maps);
    std::ofstream map(maps / "big.json", std::ios::binary);
    map << R"({"LocalAssetName": "big/map/main", "Entities": [)";
    for (std::int64_t entity = 0; entity < entities; ++entity)
    {
        map << (entity == 0 ? "" : ",\n") << R"({"Id": )" << entity + 1
            << R"(, "Components": {"qsf::MetadataComponent": {"Name": "Crate )" << entity
            << R"("}, "qsf::TransformComponent": {"Position": ")" << entity % 100 << " 0 " << entity / 100
            << R"("}}})";
    }
    map << "]}\n";
}

template <bool SWITCH> void BM_LoadMap(benchmark::State& state)
{
    const bench::TemporaryFolder folder;
    if (folder.path.empty())
    {
        state.SkipWithError("cannot create a temporary folder");
        return;
    }
    writeMapMod(folder.path, state.range(0));
    qsf::Qsf host;
    host.setLogSystemPresent(false);
    std::string error;
    if (!em5::mountModsFolder(folder.path, error))
    {
        state.SkipWithError(error.c_str());
        return;
    }
    for (auto _ : state)
    {
        state.PauseTiming();
        host.getMainMap().reset();
        state.ResumeTiming();
        const bool loaded = SWITCH ? qsf::mapfile::loadAssetAfterCheck(
                                         "big/map/main", host.getMainMap(), [] {}, error)
                                   : qsf::mapfile::loadAsset("big/map/main", host.getMainMap(), error);
        if (!loaded)
        {
            state.SkipWithError(error.c_str());
            break;
        }
    }
    state.counters["per_entity"] =
        benchmark::Counter(static_cast<double>(state.range(0)),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_StartOnMap(benchmark::State& state)
{
    BM_LoadMap<false>(state);
}
void BM_SwitchToMap(benchmark::State& state)
{
    BM_LoadMap<true>(state);
}

BENCHMARK(BM_StartOnMap)->ArgName("entities")->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SwitchToMap)->ArgName("entities")->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace
