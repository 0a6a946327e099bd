// Making N entities one after the other as Editor_CreateUnit makes each: the main map's next
// unused id, and one undoable compound of a create operation that the editor carries out. The
// time per entity stays about the same from the small to the large size when the cost grows
// linearly.
#include "editor/base/Operation.h"
#include "qsf/Qsf.h"
#include "qsf/map/Map.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>

namespace
{

void BM_EditorCreateEntities(benchmark::State& state)
{
    using namespace qsf::editor::base;
    qsf::Qsf host;
    host.setLogSystemPresent(false);
    qsf::Map& map = host.getMainMap();
    const std::int64_t entities = state.range(0);
    const auto createEntities = [&](OperationManager& operations)
    {
        for (std::int64_t entity = 0; entity < entities; ++entity)
        {
            const std::uint64_t id = map.getNextUnusedId();
            auto* compound = new CompoundOperation();
            auto* backup =
                new BackupPrototypeOperationData(id, "demo/prefab/crate", {"qsf::TransformComponent"});
            compound->addOperationData(backup);
            compound->pushBackOperation(new CreateEntityOperation(id, 0, backup));
            operations.push(compound, true);
        }
    };
    // One untimed pass first: the memory the process takes from the system for the first
    // time costs a page fault per page, and the large size runs a single timed pass, so
    // without it that size alone would pay for it and the two sizes would not compare.
    {
        OperationManager operations;
        createEntities(operations);
    }
    for (auto _ : state)
    {
        state.PauseTiming();
        map.clear();
        host.getShownEvents().clear();
        auto operations = std::make_unique<OperationManager>();
        state.ResumeTiming();
        createEntities(*operations);
        state.PauseTiming();
        operations.reset();
        state.ResumeTiming();
    }
    if (map.getEntityCount() != static_cast<std::size_t>(entities))
    {
        state.SkipWithError("not every entity was made");
    }
    state.counters["per_entity"] =
        benchmark::Counter(static_cast<double>(entities),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

BENCHMARK(BM_EditorCreateEntities)
    ->ArgName("entities")
    ->Arg(20000)
    ->Arg(80000)
    ->Unit(benchmark::kMillisecond);

} // namespace
