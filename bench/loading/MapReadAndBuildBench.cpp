// A map of N entities, a name and a place each, in the two steps every start on a map takes, a
// direct start's and a switch's alike: the file read and checked whole into a description, then
// the map built from it into a fresh map. The running game's shut-down, which only a switch
// has, is measured in the host program (docs/benchmarks.md). Besides: what mounting the map's mod
// reads of it (its name), and what a frame's report asks of a built map whose entities have
// nothing it shows.
#include "BigMapMod.h"
#include "HostPlay.h"

#include "em5/mod/ModFolders.h"
#include "qsf/Qsf.h"
#include "qsf/map/Map.h"
#include "qsf/map/MapBuilding.h"
#include "qsf/map/MapFile.h"
#include "shown/FrameReport.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <optional>
#include <string>

namespace
{

namespace fs = bench::fs;

// The host with the map's mod mounted; null with the reason skipped when it cannot be made.
std::unique_ptr<qsf::Qsf> hostWithMapMod(benchmark::State& state, const bench::TemporaryFolder& folder)
{
    if (folder.path.empty())
    {
        state.SkipWithError("cannot create a temporary folder");
        return nullptr;
    }
    if (!bench::writeBigMapMod(folder.path, state.range(0)))
    {
        state.SkipWithError("cannot write the map");
        return nullptr;
    }
    auto host = std::make_unique<qsf::Qsf>();
    host->setLogSystemPresent(false);
    std::string error;
    if (!em5::mountModsFolder(folder.path, error))
    {
        state.SkipWithError(error.c_str());
        return nullptr;
    }
    return host;
}

// The map read and checked; null with the reason skipped when it cannot be read.
std::optional<qsf::mapfile::MapAssetDescription> readBigMap(benchmark::State& state)
{
    std::string error;
    std::optional<qsf::mapfile::MapAssetDescription> map = qsf::mapfile::readMapAsset("big/map/main", error);
    if (!map)
    {
        state.SkipWithError(error.c_str());
    }
    return map;
}

// The host with the map's mod mounted and the map read; no map when the benchmark is skipped.
struct HostWithMap
{
    std::unique_ptr<qsf::Qsf> host;
    std::optional<qsf::mapfile::MapAssetDescription> map;
};

HostWithMap hostWithBigMapRead(benchmark::State& state, const bench::TemporaryFolder& folder)
{
    HostWithMap read{hostWithMapMod(state, folder), std::nullopt};
    if (read.host != nullptr)
    {
        read.map = readBigMap(state);
    }
    return read;
}

void countPerEntity(benchmark::State& state)
{
    state.counters["per_entity"] =
        benchmark::Counter(static_cast<double>(state.range(0)),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_ReadMap(benchmark::State& state)
{
    const bench::TemporaryFolder folder;
    const std::unique_ptr<qsf::Qsf> host = hostWithMapMod(state, folder);
    if (host == nullptr)
    {
        return;
    }
    for (auto _ : state)
    {
        const std::optional<qsf::mapfile::MapAssetDescription> map = readBigMap(state);
        if (!map)
        {
            break;
        }
        benchmark::DoNotOptimize(map->map.entities.data());
    }
    countPerEntity(state);
}

void BM_BuildMap(benchmark::State& state)
{
    const bench::TemporaryFolder folder;
    const auto [host, map] = hostWithBigMapRead(state, folder);
    if (!map)
    {
        return;
    }
    for (auto _ : state)
    {
        state.PauseTiming();
        host->getMainMap().reset();
        state.ResumeTiming();
        qsf::mapfile::buildMap(map->map, map->globalAssetId, host->getMainMap());
    }
    countPerEntity(state);
}

void BM_ListMap(benchmark::State& state)
{
    const bench::TemporaryFolder folder;
    const std::unique_ptr<qsf::Qsf> host = hostWithMapMod(state, folder);
    if (host == nullptr)
    {
        return;
    }
    const fs::path file = folder.path / "big" / "maps" / "big.json";
    for (auto _ : state)
    {
        std::string error;
        if (!qsf::mapfile::readLocalAssetName(file, error))
        {
            state.SkipWithError(error.c_str());
            break;
        }
    }
    countPerEntity(state);
}

void BM_FrameReportOfInertMap(benchmark::State& state)
{
    const bench::TemporaryFolder folder;
    const auto [host, map] = hostWithBigMapRead(state, folder);
    if (!map)
    {
        return;
    }
    qsf::mapfile::buildMap(map->map, map->globalAssetId, host->getMainMap());
    host::FrameReport report;
    for (auto _ : state)
    {
        report.show(qsf::Time::fromMilliseconds(33));
    }
}

BENCHMARK(BM_ReadMap)->ArgName("entities")->Arg(10000)->Arg(200000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BuildMap)->ArgName("entities")->Arg(10000)->Arg(200000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ListMap)->ArgName("entities")->Arg(250000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrameReportOfInertMap)->ArgName("entities")->Arg(0)->Arg(100000)->Unit(benchmark::kMicrosecond);

} // namespace
