/*
 * Checks every script effect that makes entities against the limits of the per-update budget. Each
 * Maker pairs an effect name with a setUp that readies the host and returns the effect's token
 * line; setUp may register prefabs, fill a spawn pool or start an event through the fixture's
 * helpers. The one parameterised test runs that line under three conditions in turn. These are the
 * update's entity allowance spent, the one-peer share of live entities full, and a run in the
 * both-peers share. Each time it compares the map's entity count and the error log before and
 * after the run, and the suite makes one instance per maker.
 */
#include "EventFixture.h"
#include "SceneEntities.h"
#include "UpdateBudgetSpent.h"

#include "scenario/runtime/UpdateBudget.h"

#include "em5/component/BuildingComponent.h"
#include "em5/component/CommandableComponent.h"
#include "em5/component/RoadVehicleComponent.h"
#include "em5/component/VehicleComponent.h"
#include "em5/game/Game.h"
#include "em5/spawn/SpawnPoolManager.h"
#include "qsf/asset/AssetProxy.h"
#include "qsf/asset/PrefabManager.h"
#include "qsf/component/TransformComponent.h"
#include "qsf/logic/ActionComponent.h"

#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace
{

using effects_testing::EventFixture;
using script::FillShare;
using script::UpdateBudget;
using Tokens = std::vector<std::string>;

const std::string PERSON_PREFAB = "em5/prefab/person/civil_man";

class EntityMakersTest;

// An effect that makes entities, and the line that makes one in what the test set up.
struct Maker
{
    // The effect's name, used in the expected error texts and in the instance names.
    std::string effect;
    // Builds the scene on the given fixture and returns the token line to run; it is called once,
    // before any limit is reached.
    std::function<Tokens(EntityMakersTest&)> setUp;
};

// Named by its effect where a test's parameter is shown.
[[maybe_unused]] void PrintTo(const Maker& maker, std::ostream* out)
{
    *out << maker.effect;
}

// A game with a person pool and a started scripted event 1; the editor for the editor's maker.
class EntityMakersTest : public EventFixture, public ::testing::WithParamInterface<Maker>
{
public:
    void addPrefab(const std::string& name, const std::vector<std::string>& components)
    {
        host().getPrefabManager().addPrefab(name, components);
    }

    void useTheEditor() { host().setMode(qsf::HostMode::EDITOR); }

    // Registers the person prefab and makes it the default person spawn pool, then starts scripted
    // event 1, so effects that spawn persons or name event 1 find them.
    void playGame()
    {
        addPrefab(PERSON_PREFAB, {"qsf::TransformComponent", "qsf::ActionComponent"});
        em5::Game::getInstance()->getSimulation().getSpawnPoolManager().setSpawnPool(
            em5::assets::SPAWNPOOL_DEFAULT_PERSON, {PERSON_PREFAB});
        run(Tokens{"StartScriptedEvent", "1", "Harbour"});
    }

    // Puts a bare entity at x 0 and adds each component by the hash of its name, returning the id
    // as text for a token line.
    std::string place(const std::vector<std::string>& components = {})
    {
        qsf::Entity& made = effects_testing::placeEntity(0.0f);
        for (const std::string& component : components)
        {
            made.createComponentById(qsf::StringHash(component));
        }
        return std::to_string(made.getId());
    }

    // Builds a game vehicle at x 1 with vehicle, road-vehicle and action components and one door
    // id, for the effects that damage or burn a car.
    std::string car()
    {
        playGame();
        qsf::Entity& vehicle = effects_testing::placeEntity(1.0f);
        vehicle.createComponent<em5::VehicleComponent>();
        vehicle.createComponent<em5::RoadVehicleComponent>()->getVehicleDoorIds().push_back(9999);
        vehicle.createComponent<qsf::ActionComponent>();
        return std::to_string(vehicle.getId());
    }

    std::string building()
    {
        playGame();
        return place({"em5::BuildingComponent"});
    }

    // A unit order whose vehicle comes with two persons.
    void orderWithCrew()
    {
        // Order "RTW" spawns the truck prefab with two "Paramedic" persons, whose own order uses
        // the person prefab.
        em5::OrderInfoManager& orders = em5::Game::getInstance()->getOrderInfoManager();
        addPrefab("em5/prefab/truck", {"qsf::TransformComponent"});
        em5::OrderInfo& truck = orders.addOrderInfo("RTW");
        truck.setPrefabAsset(qsf::AssetProxy("em5/prefab/truck"));
        truck.setStartPersonnel("Paramedic", 2);
        orders.addOrderInfo("Paramedic").setPrefabAsset(qsf::AssetProxy(PERSON_PREFAB));
    }
};

// Every effect that makes an entity makes it through the one maker, which asks both the update's
// entities and the entities the scripts hold in the share the effect runs in: refused at either, it
// makes nothing and tells why; what both peers run is held apart, so it still makes then.
TEST_P(EntityMakersTest, IsRefusedAtEitherLimitAndHeldApartForBothPeers)
{
    const Maker& maker = GetParam();
    const Tokens line = maker.setUp(*this);
    UpdateBudget& budget = UpdateBudget::get();
    // Treats every recorded id as still on the map, so the made-up ids recorded below keep
    // counting as live.
    budget.fill().setStillThere([](std::uint64_t) { return true; });
    // Ids far above those the scene uses, handed to madeEntity only to raise the live count.
    std::uint64_t heldId = 1000000;
    struct Limit
    {
        std::string name;
        std::function<void()> reach;
        FillShare share;
        std::vector<std::string> errors;
    };
    // Each limit gives its trace name, how it is reached, the share the effect runs in and the
    // error lines it must log; the last limit reaches nothing and expects no error.
    const std::vector<Limit> limits{
        {"the update's entities spent",
         [&]
         {
             for (std::size_t taken = 0; taken < UpdateBudget::MAX_ENTITIES; ++taken)
             {
                 ASSERT_TRUE(budget.takeEntity("Earlier"));
             }
         },
         FillShare::ONE_PEER,
         {effects_testing::entitiesSpent(maker.effect)}},
        {"the most held by what one peer runs",
         [&]
         {
             for (std::size_t made = 0; made < script::FillLimit::MAX_LIVE_ENTITIES; ++made)
             {
                 budget.madeEntity(heldId++);
             }
         },
         FillShare::ONE_PEER,
         {effects_testing::entitiesHeld(maker.effect)}},
        {"run by both peers", [] {}, FillShare::BOTH_PEERS, {}},
    };
    for (const Limit& limit : limits)
    {
        SCOPED_TRACE(limit.name);
        // Each limit starts from a fresh update and is reached before the log is cleared, so only
        // the effect's own lines remain.
        budget.startUpdate();
        limit.reach();
        log().clear();
        const std::size_t before = host().getMainMap().getEntityCount();
        {
            // The scope sets the share for this run only; it ends with the block, before the
            // entities are counted.
            const UpdateBudget::ShareScope share(limit.share);
            run(line);
        }
        const std::size_t after = host().getMainMap().getEntityCount();
        // Entities appear exactly when no error is expected: a refused effect makes none, and an
        // allowed one makes at least one.
        EXPECT_EQ(after > before, limit.errors.empty()) << before << " " << after;
        EXPECT_EQ(logTextsAt(qsf::LOG_ERROR), limit.errors);
    }
    // What the both-peers run made is recorded in that share's own live count.
    EXPECT_GT(budget.fill().liveEntities(FillShare::BOTH_PEERS), 0u);
}

// DamageObject appears twice, so the index is appended to keep the instance names unique.
INSTANTIATE_TEST_SUITE_P(
    EveryMaker, EntityMakersTest,
    ::testing::Values(
        Maker{"SpawnObject",
              [](EntityMakersTest& test)
              {
                  test.addPrefab("demo/prefab/cone", {});
                  return Tokens{"SpawnObject", "demo/prefab/cone", "cones"};
              }},
        Maker{"SpawnPlayerVehicle",
              [](EntityMakersTest& test)
              {
                  test.playGame();
                  test.orderWithCrew();
                  return Tokens{"SpawnPlayerVehicle", "RTW", test.place(), "true"};
              }},
        Maker{"RegisterUnit",
              [](EntityMakersTest& test)
              {
                  test.playGame();
                  test.orderWithCrew();
                  return Tokens{"RegisterUnit", test.place({"em5::CommandableComponent"}), "RTW", "true"};
              }},
        Maker{"SetupBurningBuildingWithPersonAtWindow",
              [](EntityMakersTest& test) {
                  return Tokens{"SetupBurningBuildingWithPersonAtWindow", "1", test.building()};
              }},
        Maker{"ExecuteVehicleFire",
              [](EntityMakersTest& test) {
                  return Tokens{"ExecuteVehicleFire", "1", test.car(), "true"};
              }},
        Maker{"DamageObject",
              [](EntityMakersTest& test) {
                  return Tokens{"DamageObject", "1", test.car(), "true"};
              }},
        Maker{"DamageObject",
              [](EntityMakersTest& test) {
                  return Tokens{"DamageObject", "1", test.building(), "true"};
              }},
        Maker{"DamageEbox",
              [](EntityMakersTest& test)
              {
                  test.playGame();
                  for (const char* prefab :
                       {"em5/prefab/particles/ebox_lightning", "em5/prefab/particles/ebox_funken"})
                  {
                      test.addPrefab(prefab, {"qsf::TransformComponent"});
                  }
                  return Tokens{"DamageEbox", "1", test.place()};
              }},
        Maker{"CreatePersonThatNeedToBeResucedByDLK",
              [](EntityMakersTest& test) {
                  return Tokens{"CreatePersonThatNeedToBeResucedByDLK", test.building(), "1"};
              }},
        Maker{"Editor_CreateUnit",
              [](EntityMakersTest& test)
              {
                  test.useTheEditor();
                  test.addPrefab("demo/prefab/crate", {"qsf::TransformComponent"});
                  return Tokens{"Editor_CreateUnit", "demo/prefab/crate", "made"};
              }}),
    [](const ::testing::TestParamInfo<Maker>& param)
    { return param.param.effect + "_" + std::to_string(param.index); });

} // namespace
