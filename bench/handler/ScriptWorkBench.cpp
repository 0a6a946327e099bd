// What a script builds should cost in proportion to its size: each benchmark runs at n
// and 4n, and the time per iteration should grow about four times, not sixteen.
// Trigger activation by local and by global name, the nearest-first pick, the list
// effects that add, draw or remove many ids, and appending to a string variable.
#include "RunningScript.h"

#include "qsf/Qsf.h"
#include "qsf/component/MetadataComponent.h"
#include "qsf/component/TransformComponent.h"
#include "qsf/map/Entity.h"
#include "scenario/runtime/Effect.h"
#include "scenario/runtime/MapScript.h"
#include "scenario/runtime/MapScriptManager.h"
#include "scenario/runtime/ScenarioEffects.h"
#include "scenario/runtime/ScenarioHandler.h"
#include "scenario/runtime/Script.h"

#include <benchmark/benchmark.h>
#include <glm/vec3.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace
{

const std::string GLOBAL_BASE = "Bench/work.txt";

// A host without a log, a manager, and one running script of `triggers` triggers
// named T0, T1, ... whose records the manager lists, as the game loads them.
struct RunningScript
{
    explicit RunningScript(std::int64_t triggers)
    {
        host->setLogSystemPresent(false);
        const script::MapScript& record = bench::addRunningScript(
            *manager, triggers, GLOBAL_BASE, [](script::Trigger& trigger) { trigger.active = false; });
        handler = record.handler;
        parsed = record.script;
    }

    ~RunningScript()
    {
        for (script::Effect* record : records)
        {
            delete record;
        }
    }

    // Runs the command as the effect list of a firing trigger; the record is kept.
    void run(const std::vector<std::string>& tokens)
    {
        script::Effect* record = script::ScenarioEffects::CreateEffect(tokens);
        records.push_back(record);
        script::ScenarioEffects(handler).ExecuteEffects(std::vector<script::Effect*>{record}, 0xFFFFFFFFu);
    }

    // `count` entities on the main map, scattered in no order along a line of 900 world
    // units, so that all are within reach of a nearest-first pick from the line's start.
    std::vector<std::uint64_t> placeEntities(std::int64_t count)
    {
        std::vector<std::uint64_t> ids;
        for (std::int64_t index = 0; index < count; ++index)
        {
            qsf::Entity& entity = host->getMainMap().createEntity();
            entity.createComponent<qsf::MetadataComponent>();
            const auto x = static_cast<float>((index * 7919) % count) * 900.0f / static_cast<float>(count);
            entity.createComponent<qsf::TransformComponent>()->setPosition(glm::vec3(x, 0.0f, 1.0f));
            ids.push_back(entity.getId());
        }
        return ids;
    }

    std::unique_ptr<qsf::Qsf> host = std::make_unique<qsf::Qsf>();
    std::unique_ptr<script::MapScriptManager> manager = std::make_unique<script::MapScriptManager>(false);
    script::ScenarioHandler* handler = nullptr;
    script::Script* parsed = nullptr;
    std::vector<script::Effect*> records;
};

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
    for (auto _ : state)
    {
        play.handler->entityLists.set("L", ids);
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
    for (auto _ : state)
    {
        play.handler->entityLists.set("L", ids);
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
            script::ScenarioEffects(play.handler).ExecuteEffects(effects, 0xFFFFFFFFu);
        }
    }
}
BENCHMARK(BM_AppendToStringVariable)->Arg(1000)->Arg(4000)->Unit(benchmark::kMillisecond);

} // namespace
