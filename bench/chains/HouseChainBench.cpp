// One selection at the end of a chain of OpenHouses, each on the first layer of the one
// before it: the selection is passed up to the first house. Passing it on house by house,
// each with a message of its own, grows with the square of the chain.
#include "component/OpenHouseComponent.h"

#include "em5/game/Game.h"
#include "em5/game/selection/SelectionManager.h"
#include "em5/message/Messages.h"
#include "qsf/Qsf.h"
#include "qsf/game/selection/SelectableComponent.h"
#include "qsf/message/MessageConfiguration.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <set>
#include <vector>

namespace
{

void BM_SelectTheLastOfAHouseChain(benchmark::State& state)
{
    qsf::Qsf host;
    host.setLogSystemPresent(false);
    host.setMode(qsf::HostMode::GAME);
    const std::int64_t houses = state.range(0);
    std::vector<script::OpenHouseComponent*> chain;
    for (std::int64_t house = 0; house < houses; ++house)
    {
        qsf::Entity& entity = host.getMainMap().createEntity();
        entity.createComponent<qsf::game::SelectableComponent>();
        chain.push_back(entity.createComponent<script::OpenHouseComponent>());
        chain.back()->numberOfLayers = 1;
        if (house > 0)
        {
            chain[static_cast<std::size_t>(house - 1)]->layer1 = {entity.getId()};
        }
    }
    for (script::OpenHouseComponent* house : chain)
    {
        house->startup();
    }
    host.getMessageSystem().emitMessage(qsf::MessageConfiguration(em5::Messages::GAME_STARTUP_FINISHED));

    em5::SelectionManager& selection = *em5::Game::getInstance()->getSelectionManager();
    const std::uint64_t first = chain.front()->getEntityId();
    const std::uint64_t last = chain.back()->getEntityId();
    for (auto _ : state)
    {
        selection.clearSelection();
        selection.addIdToSelection(last);
        host.getMessageSystem().emitMessage(qsf::MessageConfiguration(em5::Messages::EM5_CHANGE_SELECTION));
    }
    if (selection.getSelectedIdSet() != std::set<std::uint64_t>{first})
    {
        state.SkipWithError("the selection did not reach the first house");
    }
    state.counters["per_house"] =
        benchmark::Counter(static_cast<double>(houses),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

BENCHMARK(BM_SelectTheLastOfAHouseChain)
    ->ArgName("houses")
    ->Arg(1000)
    ->Arg(8000)
    ->Unit(benchmark::kMillisecond);

} // namespace
