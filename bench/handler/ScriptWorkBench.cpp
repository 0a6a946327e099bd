// What a script builds should cost in proportion to its size: each benchmark runs at n
// and 4n, and the time per iteration should grow about four times, not sixteen.
// Trigger activation by local and by global name, the nearest-first pick, the list
// effects that add, draw or remove many ids, and appending to a string variable.
#include "handler/RunningScript.h"

#include "scenario/runtime/Effect.h"
#include "scenario/runtime/ScenarioEffects.h"
#include "scenario/runtime/ScenarioHandler.h"
#include "scenario/runtime/Script.h"
#include "scenario/runtime/UpdateBudget.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

namespace
{

using handler_bench::RunningScript;

// The local or the global names of the triggers, in file order.
std::vector<std::string> namesOf(const script::Script& parsed, std::string script::Trigger::*name)
{
    std::vector<std::string> names;
    for (const script::Trigger& trigger : parsed.triggers)
    {
        names.push_back(trigger.*name);
    }
    return names;
}

// Every trigger switched on by its local name, one after the other, as a chain of
// triggers each waking the next does.
void BM_ActivateEveryTriggerByName(benchmark::State& state)
{
    RunningScript play(state.range(0));
    const std::vector<std::string> names = namesOf(*play.parsed, &script::Trigger::name);
    for (auto _ : state)
    {
        for (const std::string& name : names)
        {
            play.handler->SetTriggerActive(name, true);
        }
        play.handler->SetTriggerActive(names.front(), false);
    }
}
BENCHMARK(BM_ActivateEveryTriggerByName)->Arg(5000)->Arg(20000)->Unit(benchmark::kMillisecond);

// The same through the global names, as ActivateGlobalTrigger finds them.
void BM_ActivateEveryTriggerByGlobalName(benchmark::State& state)
{
    RunningScript play(state.range(0));
    const std::vector<std::string> names = namesOf(*play.parsed, &script::Trigger::globalName);
    for (auto _ : state)
    {
        for (const std::string& name : names)
        {
            script::ScenarioHandler::SetGlobalTriggerActiv(name, true);
        }
    }
}
BENCHMARK(BM_ActivateEveryTriggerByGlobalName)->Arg(5000)->Arg(20000)->Unit(benchmark::kMillisecond);

// The whole list, nearest first, around an entity of the list.
void BM_PickClosestUnitsOfTheWholeList(benchmark::State& state)
{
    RunningScript play(0);
    const std::vector<std::uint64_t> ids = play.placeEntities(state.range(0));
    play.handler->entityLists.set("L", ids);
    const std::string count = std::to_string(state.range(0));
    const std::string centre = std::to_string(ids.front());
    for (auto _ : state)
    {
        play.run({"PickClosestUnitsFromEntityList", "L", "picked", "true", count, centre});
    }
    if (play.handler->entityLists.find("picked")->size() != ids.size() - 1)
    {
        state.SkipWithError("the pick is not the whole list");
    }
}
BENCHMARK(BM_PickClosestUnitsOfTheWholeList)->Arg(1000)->Arg(4000)->Unit(benchmark::kMillisecond);

// A list of n ids thinned out to n at random: every id drawn once.
void BM_GetEveryEntityOutOfEntityList(benchmark::State& state)
{
    RunningScript play(0);
    std::vector<std::uint64_t> ids;
    for (std::int64_t id = 1; id <= state.range(0); ++id)
    {
        ids.push_back(static_cast<std::uint64_t>(id));
    }
    const std::string count = std::to_string(state.range(0));
    // Made once: a list given its ids checks each is there once, which the loop need not time.
    const script::EntityIdList listed(ids);
    for (auto _ : state)
    {
        play.handler->entityLists.set("L", listed);
        play.run({"GetEntitiesOutOfEntityList", "L", count});
    }
}
BENCHMARK(BM_GetEveryEntityOutOfEntityList)->Arg(5000)->Arg(20000)->Unit(benchmark::kMillisecond);

// One list of n entities added to an empty one.
void BM_AddEntityListToEntityList(benchmark::State& state)
{
    RunningScript play(0);
    play.handler->entityLists.set("source", play.placeEntities(state.range(0)));
    for (auto _ : state)
    {
        play.handler->ClearEntityList("target", false);
        play.run({"AddEntityToEntityList", "source", "target"});
    }
}
BENCHMARK(BM_AddEntityListToEntityList)->Arg(5000)->Arg(20000)->Unit(benchmark::kMillisecond);

// A list of n ids whose entities are gone: every one is removed.
void BM_RemoveInvalidEntitiesFromList(benchmark::State& state)
{
    RunningScript play(0);
    std::vector<std::uint64_t> ids;
    for (std::int64_t id = 1; id <= state.range(0); ++id)
    {
        ids.push_back(static_cast<std::uint64_t>(id));
    }
    const script::EntityIdList listed(ids);
    for (auto _ : state)
    {
        play.handler->entityLists.set("L", listed);
        play.run({"RemoveInvalidEntitiesFromList", "L"});
    }
}
BENCHMARK(BM_RemoveInvalidEntitiesFromList)->Arg(5000)->Arg(20000)->Unit(benchmark::kMillisecond);

// n appends of 1,000 characters to one string variable, as n frames would make them.
void BM_AppendToStringVariable(benchmark::State& state)
{
    RunningScript play(0);
    play.handler->SetStringVariable("piece", std::string(1000, 'x'));
    script::Effect* append =
        script::ScenarioEffects::CreateEffect({"AppendStringToStringVar", "text", "svar(piece"});
    play.records.push_back(append);
    const std::vector<script::Effect*> effects{append};
    for (auto _ : state)
    {
        play.handler->SetStringVariable("text", "");
        for (std::int64_t frame = 0; frame < state.range(0); ++frame)
        {
            script::UpdateBudget::get().startUpdate();
            script::ScenarioEffects(play.handler).ExecuteEffects(effects, 0xFFFFFFFFu);
        }
    }
}
BENCHMARK(BM_AppendToStringVariable)->Arg(1000)->Arg(4000)->Unit(benchmark::kMillisecond);

} // namespace
