// Conditions and effects that write many ids to a list, at n and 4n: the time per
// iteration should grow about four times, not sixteen. A condition's iteration is one
// frame of a trigger that waits on it.
#include "handler/RunningScript.h"

#include "em5/component/BuildingComponent.h"
#include "em5/component/EquipmentComponent.h"
#include "qsf/link/LinkComponent.h"
#include "qsf/map/Map.h"
#include "qsf/physics/BulletCollisionComponent.h"
#include "qsf/physics/PhysicsWorldComponent.h"
#include "qsf/time/Time.h"
#include "scenario/condition/varek/ScenarioConditions_Varek.h"
#include "scenario/runtime/Condition.h"
#include "scenario/runtime/ScenarioConditions.h"

#include <benchmark/benchmark.h>
#include <boost/property_tree/ptree.hpp>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace
{

using handler_bench::RunningScript;

// Checks the condition once, as a frame does; false when the set does not know it.
bool check(RunningScript& play, script::Condition& record)
{
    script::ScenarioConditions_Varek set(play.handler);
    return set.CheckCondition(qsf::Time::ZERO, &record) != 2;
}

std::size_t listSize(RunningScript& play, const std::string& name)
{
    const script::EntityIdList* list = play.handler->entityLists.find(name);
    return list != nullptr ? list->size() : 0;
}

// Every one of n units counted around the first, into a list that is never emptied: from
// the second frame on, each unit found is already in it.
void BM_UnitsInAreaEveryFrame(benchmark::State& state)
{
    RunningScript play(0);
    const std::vector<std::uint64_t> ids = play.placeEntities(state.range(0));
    const std::unique_ptr<script::Condition> record(script::ScenarioConditions::CreateCondition(
        {"UnitsInArea", std::to_string(ids.front()), "1", "1000", "", ">=", "Inside"}));
    check(play, *record);
    for (auto _ : state)
    {
        check(play, *record);
    }
    if (listSize(play, "Inside") != ids.size())
    {
        state.SkipWithError("not every unit was found");
    }
}
BENCHMARK(BM_UnitsInAreaEveryFrame)->Arg(10000)->Arg(40000)->Unit(benchmark::kMillisecond);

// n units, every other one holding the equipment asked for, sorted into the two lists.
void BM_HasEquipmentEveryFrame(benchmark::State& state)
{
    RunningScript play(0);
    const std::vector<std::uint64_t> units = play.placeEntities(state.range(0));
    for (std::size_t index = 0; index < units.size(); ++index)
    {
        qsf::Entity& held = play.host->getMainMap().createEntity();
        held.createComponent<em5::EquipmentComponent>()->setEquipmentName(index % 2 == 0 ? "hose" : "axe");
        held.createComponent<qsf::LinkComponent>()->setParentId(units[index]);
    }
    play.handler->entityLists.set("Units", units);
    const std::unique_ptr<script::Condition> record(
        script::ScenarioConditions::CreateCondition({"HasEquipment", "Units", "hose", "With", "Without"}));
    for (auto _ : state)
    {
        check(play, *record);
    }
    if (listSize(play, "With") + listSize(play, "Without") != units.size())
    {
        state.SkipWithError("not every unit was sorted");
    }
}
BENCHMARK(BM_HasEquipmentEveryFrame)->Arg(5000)->Arg(20000)->Unit(benchmark::kMillisecond);

// One area around n units, all of them targets.
void BM_IsUnitInSensorAreaEveryFrame(benchmark::State& state)
{
    RunningScript play(0);
    qsf::Map& map = play.host->getMainMap();
    map.createEntityWithId(qsf::Map::CORE_ENTITY_ID)->createComponent<qsf::PhysicsWorldComponent>();
    const std::vector<std::uint64_t> units = play.placeEntities(state.range(0));
    qsf::Entity& area = map.createEntity();
    area.createComponent<qsf::TransformComponent>()->setPosition(glm::vec3(450.0f, 0.0f, 0.0f));
    area.createComponent<qsf::BulletCollisionComponent>()->setHalfExtentsText("500 5 10");
    play.handler->entityLists.set("Areas", {area.getId()});
    play.handler->entityLists.set("Targets", units);
    const std::unique_ptr<script::Condition> record(
        script::ScenarioConditions::CreateCondition({"IsUnitInSensorArea", "Areas", "Targets", "Inside"}));
    for (auto _ : state)
    {
        check(play, *record);
    }
    if (listSize(play, "Inside") != units.size())
    {
        state.SkipWithError("not every unit was found");
    }
}
BENCHMARK(BM_IsUnitInSensorAreaEveryFrame)->Arg(5000)->Arg(20000)->Unit(benchmark::kMillisecond);

// A JSON array of n ids read into an entity list.
void BM_GetValueFromJsonOfAnIdList(benchmark::State& state)
{
    RunningScript play(0);
    boost::property_tree::ptree array;
    for (std::int64_t id = 1; id <= state.range(0); ++id)
    {
        boost::property_tree::ptree entry;
        entry.put_value(std::to_string(id));
        array.push_back({"", entry});
    }
    boost::property_tree::ptree tree;
    tree.add_child("ids", array);
    play.handler->SetJsonRoot("tree", tree);
    for (auto _ : state)
    {
        play.run({"GetValueFromJson", "tree", "ids", "Ids", "uint64", "true"});
    }
    if (listSize(play, "Ids") != static_cast<std::size_t>(state.range(0)))
    {
        state.SkipWithError("not every id was read");
    }
}
BENCHMARK(BM_GetValueFromJsonOfAnIdList)->Arg(50000)->Arg(200000)->Unit(benchmark::kMillisecond);

// An array property of n ids written into an emptied list.
void BM_WriteArrayEntriesIntoEntityList(benchmark::State& state)
{
    RunningScript play(0);
    qsf::Entity& house = play.host->getMainMap().createEntity();
    std::vector<std::uint64_t>& linked =
        house.createComponent<em5::BuildingComponent>()->getLinkedEntityIds();
    for (std::int64_t id = 1; id <= state.range(0); ++id)
    {
        linked.push_back(static_cast<std::uint64_t>(id));
    }
    const std::string houseId = std::to_string(house.getId());
    for (auto _ : state)
    {
        play.run({"WriteArrayEntriesIntoEntityList", houseId, "em5::BuildingComponent", "LinkedEntities",
                  "true", "Lights"});
    }
    if (listSize(play, "Lights") != linked.size())
    {
        state.SkipWithError("not every entry was written");
    }
}
BENCHMARK(BM_WriteArrayEntriesIntoEntityList)->Arg(10000)->Arg(40000)->Unit(benchmark::kMillisecond);

} // namespace
