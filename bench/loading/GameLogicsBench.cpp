// A map whose units name N game logics of different names in their "GameLogics" texts, each
// text as many as one takes. The ns per name stay about the same from the small to the large
// map when loading grows linearly with it.
#include "HostPlay.h"

#include "qsf/Qsf.h"
#include "qsf/base/NameText.h"
#include "qsf/map/Map.h"
#include "qsf/map/MapFile.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <fstream>
#include <string>

namespace
{

void BM_LoadGameLogics(benchmark::State& state)
{
    const bench::TemporaryFolder folder;
    if (folder.path.empty())
    {
        state.SkipWithError("cannot create a temporary folder");
        return;
    }
    const std::int64_t names = state.range(0);
    const bench::fs::path mapFile = folder.path / "station.json";
    {
        std::ofstream map(mapFile, std::ios::binary);
        map << R"({"LocalAssetName": "unit/map/station", "Entities": [)";
        const auto perUnit = static_cast<std::int64_t>(qsf::MAX_NAMES_PER_TEXT);
        for (std::int64_t name = 0; name < names; ++name)
        {
            if (name % perUnit == 0)
            {
                map << (name == 0 ? "" : R"("}}}, )") << R"({"Id": )" << name / perUnit + 1
                    << R"(, "Components": {"qsf::GameLogicComponent": {"GameLogics": ")";
            }
            map << (name % perUnit == 0 ? "" : " ") << "logic::L" << name;
        }
        map << "\"}}}]}\n";
    }
    qsf::Qsf host;
    host.setLogSystemPresent(false);
    std::string error;
    for (auto _ : state)
    {
        if (!qsf::mapfile::load(mapFile, host.getMainMap(), error))
        {
            state.SkipWithError(error.c_str());
            break;
        }
    }
    state.counters["per_name"] =
        benchmark::Counter(static_cast<double>(names),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

BENCHMARK(BM_LoadGameLogics)->ArgName("names")->Arg(40000)->Arg(160000)->Unit(benchmark::kMillisecond);

} // namespace
