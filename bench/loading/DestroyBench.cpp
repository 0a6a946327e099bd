// Destroying N entities one after the other, in creation order, as one DestroyObject over
// a list of them does: loose, or all linked to one parent, whose list of children each
// takes itself out of. The ns per entity stay about the same from the small to the large
// size when the cost grows linearly.
#include "qsf/Qsf.h"
#include "qsf/link/LinkComponent.h"
#include "qsf/map/Map.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

namespace
{

void BM_DestroyEntities(benchmark::State& state)
{
    qsf::Qsf host;
    host.setLogSystemPresent(false);
    qsf::Map& map = host.getMainMap();
    const std::int64_t entities = state.range(0);
    const bool linked = state.range(1) != 0;
    for (auto _ : state)
    {
        state.PauseTiming();
        map.clear();
        const std::uint64_t parent = map.createEntity().getId();
        std::vector<std::uint64_t> ids;
        for (std::int64_t entity = 0; entity < entities; ++entity)
        {
            qsf::Entity& child = map.createEntity();
            if (linked)
            {
                child.createComponent<qsf::LinkComponent>()->setParentId(parent);
            }
            ids.push_back(child.getId());
        }
        state.ResumeTiming();
        for (const std::uint64_t id : ids)
        {
            map.destroyEntityById(id);
        }
    }
    if (map.getEntityCount() != 1)
    {
        state.SkipWithError("not every entity was destroyed");
    }
    state.counters["per_entity"] =
        benchmark::Counter(static_cast<double>(entities),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// Arguments: entities, then 1 when they are all linked to one parent.
BENCHMARK(BM_DestroyEntities)
    ->ArgNames({"entities", "linked"})
    ->Args({20000, 0})
    ->Args({80000, 0})
    ->Args({20000, 1})
    ->Args({80000, 1})
    ->Unit(benchmark::kMillisecond);

} // namespace
