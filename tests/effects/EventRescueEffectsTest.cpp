/*
 * Tests the script effects that put persons into danger for an event: trapping a person in a
 * vehicle, vehicle fires, damaged vehicles and buildings, damaged eboxes, diving spots, and
 * persons waiting at a window for the ladder. The fixture registers a person prefab and a car
 * prefab, then fills the default person spawn pool so that effects can spawn persons. Each test
 * builds its entities with `entity` and `car`, runs effect tokens or emits game messages, and
 * reads the outcome through the components, the event's objectives and the shown-event lines.
 * `persons` recognises spawned persons by their base prefab, so entities built directly by a test
 * are never counted.
 */
#include "EventFixture.h"
#include "UpdateBudgetSpent.h"

#include "component/EventTargetComponent.h"
#include "scenario/effect/event/ScenarioEffects_Event.h"

#include "em5/action/FullBrakeAction.h"
#include "em5/action/PlayAnimationAction.h"
#include "em5/component/BuildingComponent.h"
#include "em5/component/CallForRescueComponent.h"
#include "em5/component/DivingSpotComponent.h"
#include "em5/component/EboxComponent.h"
#include "em5/component/EventIdComponent.h"
#include "em5/component/MoveToDespawnComponent.h"
#include "em5/component/RoadVehicleComponent.h"
#include "em5/component/StatusOverlayComponent.h"
#include "em5/component/VehicleComponent.h"
#include "em5/game/EntityHelper.h"
#include "em5/game/Game.h"
#include "em5/health/HealthComponent.h"
#include "em5/logic/PersonJumpOutOfWindowLogic.h"
#include "em5/message/Messages.h"
#include "qsf/ai/NavigationComponent.h"
#include "qsf/component/MetadataComponent.h"
#include "qsf/component/TransformComponent.h"
#include "qsf/link/LinkComponent.h"
#include "qsf/logic/ActionComponent.h"
#include "qsf/logic/gamelogic/GameLogicComponent.h"
#include "qsf/message/MessageConfiguration.h"
#include "qsf/message/MessageSystem.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

namespace
{

using effects_testing::EventFixture;
using Tokens = std::vector<std::string>;

// `persons` matches on this same name, so the pool entry, the prefab registration and the filter
// must all agree.
const std::string PERSON_PREFAB = "em5/prefab/person/civil_man";
const std::string CAR_PREFAB = "em5/prefab/vehicle/civil_car";

// A game whose default person pool spawns a person with health, and a car prefab that
// builds up a combined car.
class EventRescueEffectsTest : public EventFixture
{
protected:
    EventRescueEffectsTest()
    {
        // Both prefabs are registered before any effect spawns from them. The car prefab is what a
        // combined car is rebuilt from when it is replaced by a real one.
        host().getPrefabManager().addPrefab(PERSON_PREFAB,
                                            {"qsf::TransformComponent", "em5::HealthComponent",
                                             "em5::MoveToDespawnComponent", "qsf::ai::NavigationComponent"});
        host().getPrefabManager().addPrefab(CAR_PREFAB,
                                            {"qsf::TransformComponent", "em5::VehicleComponent",
                                             "em5::RoadVehicleComponent", "qsf::ActionComponent"});
        fillPersonPool({PERSON_PREFAB});
    }

    // An empty list leaves the pool with nothing to draw, and a trap then spawns nobody.
    void fillPersonPool(std::vector<std::string> names)
    {
        em5::Game::getInstance()->getSimulation().getSpawnPoolManager().setSpawnPool(
            em5::assets::SPAWNPOOL_DEFAULT_PERSON, std::move(names));
    }

    // The vehicle a person was trapped in, as an effect traps one.
    static qsf::Entity* trap(std::uint64_t vehicleId, em5::FreeplayEvent* event, std::uint32_t injuryId)
    {
        // The result's vehicle is the one that ends up holding the person, which for a combined
        // car is its replacement. It is null when no entity has that id.
        return script::ScenarioEffects_Event::TrapPersonInVehicle(vehicleId, event, injuryId, "DamageObject")
            .vehicle;
    }

    script::ScenarioEvent& startEvent(std::int32_t uniqueId)
    {
        // The shown lines and the log are cleared after the start, so each test sees only what its
        // own steps produced.
        run(Tokens{"StartScriptedEvent", std::to_string(uniqueId), "Harbour"});
        host().getShownEvents().clear();
        log().clear();
        return *scenarioEvent(uniqueId);
    }

    // A road vehicle at (1, 0, 2); a real one has a door, a combined one none and was made
    // from the car prefab.
    qsf::Entity& car(std::uint64_t id, bool real = true, bool drives = true)
    {
        qsf::Entity& vehicle = entity(id);
        vehicle.getOrCreateComponent<qsf::TransformComponent>()->setPosition(glm::vec3(1.0f, 0.0f, 2.0f));
        vehicle.getOrCreateComponent<em5::VehicleComponent>();
        auto* roadVehicle = vehicle.getOrCreateComponent<em5::RoadVehicleComponent>();
        if (real)
        {
            // A door id marks the car as real. A combined car instead gets a base prefab of
            // `CAR_PREFAB`, from which it can be replaced.
            roadVehicle->getVehicleDoorIds().push_back(id + 1000);
        }
        else
        {
            vehicle.getOrCreateComponent<qsf::MetadataComponent>()->setBasePrefab(
                qsf::AssetProxy(CAR_PREFAB));
        }
        if (drives)
        {
            // The action component is what makes the car count as driving: the trap then brakes it
            // and marks its persons trapped, while a parked car keeps the ability to spawn a
            // driver.
            vehicle.getOrCreateComponent<qsf::ActionComponent>();
        }
        return vehicle;
    }

    // The persons that the pool gave, in creation order.
    std::vector<qsf::Entity*> persons()
    {
        std::vector<qsf::Entity*> made;
        // Entities made from another prefab, and persons the test builds itself, are skipped
        // because they lack this base prefab.
        for (qsf::Entity* candidate : host().getMainMap().getEntities())
        {
            const auto* metadata = candidate->getComponent<qsf::MetadataComponent>();
            if (metadata != nullptr && metadata->getBasePrefab().getLocalAssetName() == PERSON_PREFAB)
            {
                made.push_back(candidate);
            }
        }
        return made;
    }

    const em5::Objective* objective(script::ScenarioEvent& event, const std::string& id)
    {
        return event.getObjectives().getObjectiveByTypeId(qsf::StringHash(id));
    }

    bool wasShown(const std::string& line)
    {
        return std::find(shown().begin(), shown().end(), line) != shown().end();
    }

    bool burns(const qsf::Entity& target) { return em5::EntityHelper(target).isBurning(); }

    void emit(std::uint32_t messageId, std::uint64_t filter1, std::uint64_t filter2 = 0)
    {
        // The message gets its second filter only when `filter2` is nonzero, so 0 cannot be sent
        // as a second filter.
        host().getMessageSystem().emitMessage(filter2 != 0
                                                  ? qsf::MessageConfiguration(messageId, filter1, filter2)
                                                  : qsf::MessageConfiguration(messageId, filter1));
    }
};

TEST_F(EventRescueEffectsTest, APersonIsTrappedInADrivingVehicleWhichBrakesAndMayBeCutOpen)
{
    script::ScenarioEvent& event = startEvent(1);
    qsf::Entity& vehicle = car(20);
    // The pushed full brake at priority 5 does not remain beside another: afterwards the plan
    // holds a single brake at priority 100 with its flag cleared.
    vehicle.getComponent<qsf::ActionComponent>()->pushAction<em5::FullBrakeAction>(5);

    EXPECT_EQ(trap(20, &event, em5::injury::WATER_FILLED_LUNG), &vehicle);

    ASSERT_EQ(persons().size(), 1u);
    qsf::Entity& person = *persons().front();
    // The person is placed at the car's position (1, 0, 2), linked to car 20 as its parent, and
    // hidden.
    EXPECT_EQ(person.getComponent<qsf::TransformComponent>()->getPosition(), glm::vec3(1.0f, 0.0f, 2.0f));
    EXPECT_EQ(person.getComponent<qsf::LinkComponent>()->getParentId(), 20u);
    EXPECT_TRUE(person.isHidden());
    const auto* injury = person.getComponent<em5::HealthComponent>()->getInjury();
    ASSERT_NE(injury, nullptr);
    EXPECT_EQ(injury->id, em5::injury::WATER_FILLED_LUNG);
    EXPECT_TRUE(injury->collapsed);
    const auto& plan = vehicle.getComponent<qsf::ActionComponent>()->getPlan();
    ASSERT_EQ(plan.size(), 1u);
    EXPECT_EQ(plan.getActions().front()->getPriority(), 100u);
    EXPECT_FALSE(static_cast<em5::FullBrakeAction*>(plan.getActions().front())->getFlag());
    EXPECT_TRUE(vehicle.getComponent<em5::VehicleComponent>()->getCanBeCut());
    EXPECT_TRUE(vehicle.getComponent<em5::VehicleComponent>()->hasTrappedPersons());
    EXPECT_FALSE(vehicle.getComponent<em5::RoadVehicleComponent>()->getCanSpawnDriver());
    const std::string personId = std::to_string(person.getId());
    // The lines run in this order: spawn, hide, enter, injury, then the two vehicle changes. Only
    // the lines after entering name the event.
    EXPECT_EQ(shown(), (std::vector<std::string>{
                           "[SPAWN] entity " + personId + " from " + PERSON_PREFAB,
                           "[ENTITY] " + personId + " hidden",
                           "[CONTAINER] entity " + personId + " entered entity 20",
                           "[INJURY] WATER_FILLED_LUNG on entity " + personId + ", collapsed for event 1",
                           "[VEHICLE] entity 20: can be cut open for event 1",
                           "[VEHICLE] entity 20: persons inside trapped for event 1",
                       }));
}

TEST_F(EventRescueEffectsTest, APersonIsTrappedInAParkedVehicleThatStillMaySpawnADriver)
{
    // A parked car can still be cut open, but its person is not marked trapped and a driver may
    // still spawn.
    qsf::Entity& vehicle = car(20, true, false);
    EXPECT_EQ(trap(20, nullptr, em5::injury::BURN_4_GRADE), &vehicle);
    ASSERT_EQ(persons().size(), 1u);
    EXPECT_EQ(persons().front()->getComponent<em5::HealthComponent>()->getInjury()->id,
              em5::injury::BURN_4_GRADE);
    EXPECT_TRUE(vehicle.getComponent<em5::VehicleComponent>()->getCanBeCut());
    EXPECT_FALSE(vehicle.getComponent<em5::VehicleComponent>()->hasTrappedPersons());
    EXPECT_TRUE(vehicle.getComponent<em5::RoadVehicleComponent>()->getCanSpawnDriver());
}

TEST_F(EventRescueEffectsTest, WithoutARoadVehicleOrAPersonNobodyIsTrapped)
{
    // A missing entity gives null, while a vehicle without a road vehicle component is still
    // returned.
    EXPECT_EQ(trap(20, nullptr, em5::injury::BURN_4_GRADE), nullptr);
    qsf::Entity& boat = entity(21);
    boat.getOrCreateComponent<em5::VehicleComponent>();
    EXPECT_EQ(trap(21, nullptr, em5::injury::BURN_4_GRADE), &boat);

    // With an empty pool the car gets nobody, yet it loses the ability to spawn a driver, cannot
    // be cut, and nothing is shown.
    fillPersonPool({});
    qsf::Entity& vehicle = car(22);
    EXPECT_EQ(trap(22, nullptr, em5::injury::BURN_4_GRADE), &vehicle);
    EXPECT_TRUE(persons().empty());
    EXPECT_FALSE(vehicle.getComponent<em5::RoadVehicleComponent>()->getCanSpawnDriver());
    EXPECT_FALSE(vehicle.getComponent<em5::VehicleComponent>()->getCanBeCut());
    EXPECT_TRUE(shown().empty());
}

TEST_F(EventRescueEffectsTest, ACombinedVehicleIsReplacedByItsRealOneWhichHoldsThePerson)
{
    script::ScenarioEvent& event = startEvent(1);
    car(20, false).getOrCreateComponent<qsf::MetadataComponent>()->setName("parked car");

    qsf::Entity* real = trap(20, &event, em5::injury::BURN_4_GRADE);

    ASSERT_NE(real, nullptr);
    // The combined car 20 is removed; its replacement keeps its name and position and becomes the
    // person's parent.
    EXPECT_EQ(host().getMainMap().getEntityById(20), nullptr);
    EXPECT_EQ(real->getComponent<qsf::MetadataComponent>()->getName(), "parked car");
    EXPECT_EQ(real->getComponent<qsf::TransformComponent>()->getPosition(), glm::vec3(1.0f, 0.0f, 2.0f));
    ASSERT_EQ(persons().size(), 1u);
    EXPECT_EQ(persons().front()->getComponent<qsf::LinkComponent>()->getParentId(), real->getId());
    EXPECT_FALSE(real->getComponent<em5::RoadVehicleComponent>()->getCanSpawnDriver());
    EXPECT_EQ(shown().front(), "[ENTITY] 20 replaced by " + std::to_string(real->getId()));
}

TEST_F(EventRescueEffectsTest, ACombinedVehicleWithoutAKnownPrefabKeepsItsPlaceAndGetsNobody)
{
    // No prefab is registered under this name, so the car cannot be replaced; it gets no person
    // but still loses its driver spawn.
    qsf::Entity& vehicle = car(20, false);
    vehicle.getComponent<qsf::MetadataComponent>()->setBasePrefab(
        qsf::AssetProxy("em5/prefab/vehicle/unknown"));
    EXPECT_EQ(trap(20, nullptr, em5::injury::BURN_4_GRADE), &vehicle);
    EXPECT_TRUE(persons().empty());
    EXPECT_FALSE(vehicle.getComponent<em5::RoadVehicleComponent>()->getCanSpawnDriver());
}

TEST_F(EventRescueEffectsTest, AVehicleFireBurnsForTheEventWithOrWithoutAPersonInside)
{
    script::ScenarioEvent& event = startEvent(1);
    car(20);
    car(21);
    // Tokens are event id, id list and whether to trap a person. The missing 999 is skipped, so
    // only car 20 receives a burned person.
    run(Tokens{"ExecuteVehicleFire", "1", "20 999", "true"});
    run(Tokens{"ExecuteVehicleFire", "1", "21", "false"});
    EXPECT_EQ(em5::EntityHelper(entity(20)).getFreeplayEvent(), &event);
    EXPECT_EQ(em5::EntityHelper(entity(21)).getFreeplayEvent(), &event);
    ASSERT_EQ(persons().size(), 1u);
    EXPECT_EQ(persons().front()->getComponent<qsf::LinkComponent>()->getParentId(), 20u);
    EXPECT_EQ(persons().front()->getComponent<em5::HealthComponent>()->getInjury()->id,
              em5::injury::BURN_4_GRADE);
    EXPECT_EQ(shown().back(), "[FIRE] start on entity 21 for event 1");

    // The real vehicle burns, outside any event when the event is unknown.
    car(22, false);
    // Event 5 is unknown, so it is logged. Combined car 22 is still replaced; without the third
    // token a person is still trapped, and the new car burns with no event.
    run(Tokens{"ExecuteVehicleFire", "5", "22"});
    EXPECT_EQ(infoLines().back(), "ScenarioEvent is a nullptr");
    ASSERT_EQ(persons().size(), 2u);
    const std::uint64_t realId = persons().back()->getComponent<qsf::LinkComponent>()->getParentId();
    EXPECT_TRUE(burns(entity(realId)));
    EXPECT_EQ(em5::EntityHelper(entity(realId)).getFreeplayEvent(), nullptr);
}

// A list that names a vehicle again and again traps a person each time, up to the most one update
// makes.
TEST_F(EventRescueEffectsTest, AVehicleFireTrapsAtMostTheMostOneUpdateMakes)
{
    startEvent(1);
    car(20);
    // The repeated id would trap a person for each repetition, but the count stops at the update
    // budget and one error names the effect.
    run(Tokens{"ExecuteVehicleFire", "1", effects_testing::idRepeatedPastTheMost("20"), "true"});
    EXPECT_EQ(persons().size(), script::UpdateBudget::MAX_ENTITIES);
    EXPECT_EQ(logTextsAt(qsf::LOG_ERROR),
              std::vector<std::string>{effects_testing::entitiesSpent("ExecuteVehicleFire")});
}

TEST_F(EventRescueEffectsTest, DamageObjectHandlesOnlyTheFirstVehicleOrBuilding)
{
    script::ScenarioEvent& event = startEvent(1);
    // Two objectives share the text EM5_EVENTOBJECTIVE_03, which the damaged car acts on; "other"
    // has a different text and stays as it is.
    event.CreateObjective("EM5_EVENTOBJECTIVE_03", "last_car", 1, "REQUIRED");
    event.CreateObjective("EM5_EVENTOBJECTIVE_03", "cars", 3, "REQUIRED");
    event.CreateObjective("EM5_EVENTOBJECTIVE_04", "other", 1, "REQUIRED");
    entity(30);
    car(20);
    entity(21).getOrCreateComponent<em5::BuildingComponent>();
    host().getShownEvents().clear();

    // Entity 30 has neither a vehicle nor a building and is passed over. Car 20 is handled, and
    // building 21 after it is left intact.
    run(Tokens{"DamageObject", "1", "30 20 21"});

    qsf::Entity& vehicle = entity(20);
    EXPECT_EQ(vehicle.getComponent<em5::VehicleComponent>()->getDamageState(),
              em5::DamageComponent::DAMAGESTATE_DAMAGED);
    EXPECT_FALSE(burns(vehicle));
    ASSERT_EQ(persons().size(), 1u);
    EXPECT_EQ(persons().front()->getComponent<em5::HealthComponent>()->getInjury()->id,
              em5::injury::BURN_4_GRADE);
    // The car's fire is started and put out at once. Afterwards "last_car" (needing 1) is gone,
    // and "cars" drops from 3 to 2 needed with 1 counted, as the last two lines show.
    EXPECT_EQ(
        std::vector<std::string>(shown().end() - 4, shown().end()),
        (std::vector<std::string>{"[FIRE] start on entity 20 for event 1", "[FIRE] put out on entity 20",
                                  "[OBJECTIVE] event 1: EM5_EVENTOBJECTIVE_03 0/2",
                                  "[OBJECTIVE] event 1: EM5_EVENTOBJECTIVE_03 1/2"}));
    EXPECT_EQ(objective(event, "last_car"), nullptr);
    EXPECT_EQ(objective(event, "cars")->getNeededNumber(), 2u);
    EXPECT_EQ(objective(event, "cars")->getCurrentNumber(), 1u);
    EXPECT_EQ(objective(event, "other")->getNeededNumber(), 1u);
    EXPECT_EQ(entity(21).getComponent<em5::BuildingComponent>()->getDamageState(),
              em5::DamageComponent::DAMAGESTATE_INTACT);
}

TEST_F(EventRescueEffectsTest, ADamagedCombinedVehicleIsReplacedByADamagedRealOneThatDoesNotBurn)
{
    car(20, false);
    // Event -1 is unknown here. The combined car is replaced by a damaged real one that holds the
    // person, and the last line is that car's fire being put out.
    run(Tokens{"DamageObject", "-1", "20"});
    ASSERT_EQ(persons().size(), 1u);
    qsf::Entity& real = entity(persons().front()->getComponent<qsf::LinkComponent>()->getParentId());
    EXPECT_EQ(host().getMainMap().getEntityById(20), nullptr);
    EXPECT_EQ(real.getComponent<em5::VehicleComponent>()->getDamageState(),
              em5::DamageComponent::DAMAGESTATE_DAMAGED);
    EXPECT_FALSE(burns(real));
    EXPECT_EQ(shown().back(), "[FIRE] put out on entity " + std::to_string(real.getId()));
}

TEST_F(EventRescueEffectsTest, ADamagedVehicleWithoutTrappedPersonsOnlyBurnsForAMoment)
{
    car(20);
    // With "false" nobody is trapped and the unknown event 4 is logged once; the car is still
    // damaged, and it burns only between the start and put-out lines.
    run(Tokens{"DamageObject", "4", "20", "false"});
    EXPECT_EQ(infoLines(), (std::vector<std::string>{"ScenarioEvent is a nullptr"}));
    EXPECT_TRUE(persons().empty());
    EXPECT_EQ(shown(), (std::vector<std::string>{"[DAMAGE] entity 20 damaged", "[FIRE] start on entity 20",
                                                 "[FIRE] put out on entity 20"}));
}

TEST_F(EventRescueEffectsTest, ADamagedBuildingTrapsAPersonOnlyForAnEvent)
{
    script::ScenarioEvent& event = startEvent(1);
    for (const std::uint64_t id : {21u, 22u})
    {
        entity(id).getOrCreateComponent<em5::BuildingComponent>();
    }

    // The "false" token does not stop building 21 from trapping a person. Building 22, coming
    // after the first building, stays intact.
    run(Tokens{"DamageObject", "1", "21 22", "false"});
    const auto& trapped = entity(21).getComponent<em5::BuildingComponent>()->getTrappedPersonIds();
    ASSERT_EQ(trapped.size(), 1u);
    const std::string personId = std::to_string(trapped.front());
    EXPECT_EQ(entity(trapped.front()).getComponent<em5::EventIdComponent>()->getFreeplayEvent(), &event);
    EXPECT_EQ(entity(22).getComponent<em5::BuildingComponent>()->getDamageState(),
              em5::DamageComponent::DAMAGESTATE_INTACT);
    EXPECT_EQ(shown(), (std::vector<std::string>{
                           "[DAMAGE] entity 21 damaged",
                           "[BUILDING] entity 21: 1 to 1 trapped persons behind debris, 300 s to rescue them",
                           "[SPAWN] entity " + personId + " from " + PERSON_PREFAB,
                           "[ENTITY] " + personId + " hidden",
                           "[CONTAINER] entity " + personId + " entered entity 21",
                           "[BUILDING] entity 21: person " + personId + " trapped for event 1",
                       }));

    // For the unknown event 2, building 22 is damaged but traps nobody.
    run(Tokens{"DamageObject", "2", "22"});
    EXPECT_EQ(infoLines().back(), "ScenarioEvent is a nullptr");
    EXPECT_EQ(entity(22).getComponent<em5::BuildingComponent>()->getDamageState(),
              em5::DamageComponent::DAMAGESTATE_DAMAGED);
    EXPECT_TRUE(entity(22).getComponent<em5::BuildingComponent>()->getTrappedPersonIds().empty());
}

TEST_F(EventRescueEffectsTest, ADamagedEboxSparksOnceAndIsCountedWhenRepaired)
{
    // Registering both particle prefabs lets the damage make one lightning entity and one spark
    // entity.
    host().getPrefabManager().addPrefab("em5/prefab/particles/ebox_lightning", {"qsf::TransformComponent"});
    host().getPrefabManager().addPrefab("em5/prefab/particles/ebox_funken", {"qsf::TransformComponent"});
    script::ScenarioEvent& event = startEvent(1);
    entity(40).getOrCreateComponent<qsf::TransformComponent>()->setPosition(glm::vec3(3.0f, 1.0f, 4.0f));

    // The numbers 0.5 and 10 are passed through unchanged. The second run on the same box adds no
    // particles, so the map holds three entities: the box and its two particles.
    run(Tokens{"DamageEbox", "1", "40", "0.5", "10"});
    run(Tokens{"DamageEbox", "1", "40"});

    auto* ebox = entity(40).getComponent<em5::EboxComponent>();
    ASSERT_NE(ebox, nullptr);
    EXPECT_TRUE(ebox->isDefect());
    for (const auto* particleIds : {&ebox->getLightningParticleIds(), &ebox->getSparkParticleIds()})
    {
        ASSERT_EQ(particleIds->size(), 1u);
        qsf::Entity& particles = entity(particleIds->front());
        // Each particle entity sits 0.8 above the box's position (3, 1, 4) and is linked to the
        // box.
        EXPECT_EQ(particles.getComponent<qsf::TransformComponent>()->getPosition(),
                  glm::vec3(3.0f, 1.8f, 4.0f));
        EXPECT_EQ(particles.getComponent<qsf::LinkComponent>()->getParentId(), 40u);
    }
    EXPECT_EQ(host().getMainMap().getEntityCount(), 3u);
    EXPECT_NE(entity(40).getComponent<em5::UsableByEngineerComponent>(), nullptr);
    // The box is listed once as an event entity, yet the objective needs 2, one for each of the
    // two runs.
    EXPECT_EQ(event.getEventEntityIds(), (std::vector<std::uint64_t>{40}));
    EXPECT_TRUE(entity(40).getComponent<script::EventTargetComponent>()->HasObjective("build_ebox"));
    EXPECT_EQ(entity(40).getComponent<em5::EventIdComponent>()->getEventSpreadReason(), 1u);
    EXPECT_EQ(objective(event, "build_ebox")->getText(), "EM5_EVENTOBJECTIVE_38");
    EXPECT_EQ(objective(event, "build_ebox")->getNeededNumber(), 2u);

    // The repaired message, filtered by the box id, clears the defect and counts 1 of the 2
    // needed.
    emit(em5::Messages::EM5_ACTION_REPAIRED_OR_USED, 40);
    EXPECT_FALSE(ebox->isDefect());
    EXPECT_EQ(objective(event, "build_ebox")->getCurrentNumber(), 1u);
}

// Each box makes two particle entities: a list of more boxes than one update makes particles for
// damages the boxes it can make whole and leaves the rest as they were.
TEST_F(EventRescueEffectsTest, DamagedEboxesMakeAtMostTheParticlesOneUpdateMakes)
{
    host().getPrefabManager().addPrefab("em5/prefab/particles/ebox_lightning", {"qsf::TransformComponent"});
    host().getPrefabManager().addPrefab("em5/prefab/particles/ebox_funken", {"qsf::TransformComponent"});
    startEvent(1);
    // Each damaged box costs two particle entities against the budget. With a budget of 10 there
    // are 6 boxes: 5 are damaged with 10 particles, the 6th is left whole, and the map holds 16
    // entities.
    const std::uint64_t boxes = script::UpdateBudget::MAX_ENTITIES / 2 + 1;
    std::string ids;
    for (std::uint64_t id = 100; id < 100 + boxes; ++id)
    {
        entity(id);
        if (!ids.empty())
        {
            ids += ' ';
        }
        ids += std::to_string(id);
    }
    run(Tokens{"DamageEbox", "1", ids});
    EXPECT_EQ(host().getMainMap().getEntityCount(), boxes + script::UpdateBudget::MAX_ENTITIES);
    EXPECT_TRUE(entity(100 + boxes - 2).getComponent<em5::EboxComponent>()->isDefect());
    EXPECT_FALSE(entity(100 + boxes - 1).getComponent<em5::EboxComponent>()->isDefect());
    EXPECT_EQ(logTextsAt(qsf::LOG_ERROR),
              std::vector<std::string>{effects_testing::entitiesSpent("DamageEbox")});
}

TEST_F(EventRescueEffectsTest, AnEboxOutsideAnEventIsDamagedWithoutObjective)
{
    script::ScenarioEvent& event = startEvent(1);
    entity(40);
    // Event 3 is unknown. The box is still defective and usable by an engineer, but it gets no
    // event id and event 1 gets no objective.
    run(Tokens{"DamageEbox", "3", "40"});
    EXPECT_EQ(infoLines(), (std::vector<std::string>{"ScenarioEvent is a nullptr"}));
    EXPECT_TRUE(entity(40).getComponent<em5::EboxComponent>()->isDefect());
    // Without the particle prefabs no particles appear.
    EXPECT_TRUE(entity(40).getComponent<em5::EboxComponent>()->getLightningParticleIds().empty());
    EXPECT_NE(entity(40).getComponent<em5::UsableByEngineerComponent>(), nullptr);
    EXPECT_EQ(entity(40).getComponent<em5::EventIdComponent>(), nullptr);
    EXPECT_EQ(objective(event, "build_ebox"), nullptr);
    EXPECT_EQ(shown(), (std::vector<std::string>{"[EBOX] broken on entity 40"}));
}

TEST_F(EventRescueEffectsTest, DivingSpotsAreMadeReadyAndOnlyRealOnesCount)
{
    script::ScenarioEvent& event = startEvent(1);
    for (const std::uint64_t id : {50u, 51u, 52u})
    {
        entity(id).getOrCreateComponent<em5::DivingSpotComponent>();
    }
    entity(51).getOrCreateComponent<qsf::MetadataComponent>()->setName("spot_fake_2");
    entity(52).getOrCreateComponent<qsf::MetadataComponent>()->setName("spot_Fake");
    entity(53);

    // Spot 53 has no spot component and gets none. All three spots become ready, but only 51's
    // name marks it fake: it gets no event id, while 50 and the "spot_Fake" 52 make the needed
    // number 2.
    run(Tokens{"AddDivingSpotToEvent", "1", "50 51 52 53"});
    EXPECT_EQ(shown(),
              (std::vector<std::string>{
                  "[DIVING] spot on entity 50: ready for event 1",
                  "[OBJECTIVE] event 1: Suchen sie mit einem Taucher nach Personen und Objekten (0 / 1)",
                  "[DIVING] spot on entity 51: ready for event 1",
                  "[DIVING] spot on entity 52: ready for event 1",
                  "[OBJECTIVE] event 1: Suchen sie mit einem Taucher nach Personen und Objekten (0 / 2)",
              }));
    EXPECT_EQ(entity(50).getComponent<em5::EventIdComponent>()->getFreeplayEvent(), &event);
    EXPECT_EQ(entity(51).getComponent<em5::EventIdComponent>(), nullptr);
    EXPECT_EQ(objective(event, "diving_spot")->getNeededNumber(), 2u);
    EXPECT_EQ(entity(53).getComponent<em5::DivingSpotComponent>(), nullptr);

    // For the unknown event 2, spot 50 is made ready with event id 0 and the objective keeps its
    // 2.
    run(Tokens{"AddDivingSpotToEvent", "2", "50"});
    EXPECT_EQ(infoLines().back(), "ScenarioEvent is a nullptr");
    EXPECT_EQ(shown().back(), "[DIVING] spot on entity 50: ready");
    EXPECT_EQ(entity(50).getComponent<em5::DivingSpotComponent>()->getFreeplayEventId(), 0u);
    EXPECT_EQ(objective(event, "diving_spot")->getNeededNumber(), 2u);
}

TEST_F(EventRescueEffectsTest, ADiverCountsTheEventsSpotsAndFindsPersonsInVehicles)
{
    script::ScenarioEvent& event = startEvent(1);
    entity(50).getOrCreateComponent<em5::DivingSpotComponent>();
    entity(51).getOrCreateComponent<em5::DivingSpotComponent>();
    run(Tokens{"AddDivingSpotToEvent", "1", "50"});
    car(20);
    // What the diver brings up is a part of the sunken car.
    entity(21).getOrCreateComponent<qsf::LinkComponent>()->setParentId(20);
    entity(22);

    // The find on spot 50 is part 21 of car 20. It counts once without recording counted ids, and
    // the car receives a person with water in the lungs and joins the event.
    emit(em5::Messages::EM5_ACTION_FIND_ENTITY_FROM_DIVINGSPOT, 50, 21);
    EXPECT_EQ(objective(event, "diving_spot")->getCurrentNumber(), 1u);
    EXPECT_TRUE(objective(event, "diving_spot")->getCountedEntityIds().empty());
    ASSERT_EQ(persons().size(), 1u);
    EXPECT_EQ(persons().front()->getComponent<em5::HealthComponent>()->getInjury()->id,
              em5::injury::WATER_FILLED_LUNG);
    EXPECT_EQ(entity(20).getComponent<em5::EventIdComponent>()->getFreeplayEvent(), &event);
    EXPECT_EQ(entity(20).getComponent<em5::EventIdComponent>()->getEventSpreadReason(), 6u);

    // A spot of no event counts nothing, but its vehicle still holds a person; a find that
    // is no vehicle holds nobody.
    car(23);
    // Spot 51 belongs to no event, so its find of car 23 counts nothing, yet the car gets a person
    // and joins the event. Spot 50's find of the plain entity 22 counts without a person, and the
    // missing 999 does nothing.
    emit(em5::Messages::EM5_ACTION_FIND_ENTITY_FROM_DIVINGSPOT, 51, 23);
    emit(em5::Messages::EM5_ACTION_FIND_ENTITY_FROM_DIVINGSPOT, 50, 22);
    emit(em5::Messages::EM5_ACTION_FIND_ENTITY_FROM_DIVINGSPOT, 51, 999);
    EXPECT_EQ(objective(event, "diving_spot")->getCurrentNumber(), 2u);
    EXPECT_EQ(persons().size(), 2u);
    EXPECT_EQ(entity(23).getComponent<em5::EventIdComponent>()->getFreeplayEvent(), &event);
}

TEST_F(EventRescueEffectsTest, APersonWaitsAtTheWindowForTheLadder)
{
    script::ScenarioEvent& event = startEvent(1);
    qsf::Entity& window = entity(60);
    window.getOrCreateComponent<qsf::TransformComponent>()->setPosition(glm::vec3(5.0f, 9.0f, 6.0f));

    // The missing id 999 is skipped and window 60 is used. The person appears visibly at its
    // position (5, 9, 6), waiting for the ladder.
    run(Tokens{"CreatePersonThatNeedToBeResucedByDLK", "999 60", "1"});

    ASSERT_EQ(persons().size(), 1u);
    qsf::Entity& person = *persons().front();
    EXPECT_EQ(person.getComponent<qsf::TransformComponent>()->getPosition(), glm::vec3(5.0f, 9.0f, 6.0f));
    EXPECT_FALSE(person.isHidden());
    EXPECT_EQ(person.getComponent<em5::EventIdComponent>()->getFreeplayEvent(), &event);
    EXPECT_EQ(person.getComponent<em5::EventIdComponent>()->getEventSpreadReason(), 1u);
    EXPECT_TRUE(person.getComponent<qsf::GameLogicComponent>()->hasGameLogicByTypeId(
        em5::PersonJumpOutOfWindowLogic::GAMELOGIC_TYPE_ID));
    EXPECT_FALSE(person.getComponent<em5::MoveToDespawnComponent>()->isActive());
    EXPECT_FALSE(person.getComponent<qsf::ai::NavigationComponent>()->isActive());
    EXPECT_TRUE(person.getComponent<em5::StatusOverlayComponent>()->isIconShown(
        em5::StatusOverlayComponent::STATUS_ICON_CONDITION_RESCUE_DLK));
    EXPECT_TRUE(person.getComponent<em5::CallForRescueComponent>()->getCanRescuedByDLK());
    // With only a place and an event given, the person is tagged to be injured as well, waves in a
    // loop, and gets a delayed injury after 300 seconds.
    EXPECT_TRUE(person.getComponent<script::EventTargetComponent>()->HasObjective("rescue_dlk_and_injure"));
    EXPECT_EQ(objective(event, "rescue_dlk")->getText(), "EM5_EVENTOBJECTIVE_04");
    EXPECT_EQ(objective(event, "rescue_dlk")->getNeededNumber(), 1u);
    const auto* waving = person.getComponent<qsf::ActionComponent>()->getAction<em5::PlayAnimationAction>();
    ASSERT_NE(waving, nullptr);
    EXPECT_EQ(waving->getAnimation(), "em5/animation/person/wave_help_from_window");
    EXPECT_EQ(waving->getPriority(), 100u);
    EXPECT_TRUE(waving->waitsForFinish());
    EXPECT_TRUE(waving->isLooping());
    EXPECT_FALSE(waving->isReversed());
    EXPECT_EQ(event.delayedInjuries,
              (std::vector<script::ScenarioEvent::DelayedInjury>{{300.0f, person.getId()}}));
}

TEST_F(EventRescueEffectsTest, EachRescuePersonRaisesTheObjectiveAndIsTaggedByItsInjury)
{
    script::ScenarioEvent& event = startEvent(1);
    entity(60);
    // Tokens after the event are: injure or not, animation, and delay. "false" tags only the
    // rescue and adds no delayed injury. "true" with an empty animation and 12.5 gives a 12.5 s
    // delayed injury.
    run(Tokens{"CreatePersonThatNeedToBeResucedByDLK", "60", "1", "false", "em5/animation/person/scream",
               "0"});
    run(Tokens{"CreatePersonThatNeedToBeResucedByDLK", "60", "1", "true", "", "12.5"});

    ASSERT_EQ(persons().size(), 2u);
    EXPECT_TRUE(persons()[0]->getComponent<script::EventTargetComponent>()->HasObjective("rescue_dlk"));
    EXPECT_FALSE(
        persons()[0]->getComponent<script::EventTargetComponent>()->HasObjective("rescue_dlk_and_injure"));
    EXPECT_EQ(persons()[0]
                  ->getComponent<qsf::ActionComponent>()
                  ->getAction<em5::PlayAnimationAction>()
                  ->getAnimation(),
              "em5/animation/person/scream");
    EXPECT_TRUE(
        persons()[1]->getComponent<script::EventTargetComponent>()->HasObjective("rescue_dlk_and_injure"));
    EXPECT_EQ(objective(event, "rescue_dlk")->getNeededNumber(), 2u);
    EXPECT_EQ(event.delayedInjuries,
              (std::vector<script::ScenarioEvent::DelayedInjury>{{12.5f, persons()[1]->getId()}}));
}

// Each rescue person shows as made from the spawn pools, once; a person of the same prefab that the
// script spawns itself between them, in the same effect list, does not.
TEST_F(EventRescueEffectsTest, EachRescuePersonAloneShowsAsMadeFromTheSpawnPools)
{
    startEvent(1);
    entity(60);
    // All three effects run in one list. The pool-made rescue persons show spawn lines, but the
    // person that `SpawnObject` makes between them does not, although it has the same prefab.
    run({create(Tokens{"CreatePersonThatNeedToBeResucedByDLK", "60", "1"}),
         create(Tokens{"SpawnObject", PERSON_PREFAB, "Made"}),
         create(Tokens{"CreatePersonThatNeedToBeResucedByDLK", "60", "1"})});

    ASSERT_EQ(persons().size(), 3u);
    std::vector<std::string> spawned;
    std::copy_if(shown().begin(), shown().end(), std::back_inserter(spawned),
                 [](const std::string& line) { return line.rfind("[SPAWN]", 0) == 0; });
    EXPECT_EQ(spawned,
              (std::vector<std::string>{
                  "[SPAWN] entity " + std::to_string(persons()[0]->getId()) + " from " + PERSON_PREFAB,
                  "[SPAWN] entity " + std::to_string(persons()[2]->getId()) + " from " + PERSON_PREFAB,
              }));
}

// The draws that made nobody mark nobody: a person the script then spawns from the same prefab
// is not shown as taken from the spawn pools.
TEST_F(EventRescueEffectsTest, NoRescuePersonIsMadeWithoutAPoolAnEventOrAPlace)
{
    script::ScenarioEvent& event = startEvent(1);
    entity(60);
    // Event 2 is unknown and only this is logged. "998 999" names no existing place, so no person
    // is made either time.
    run(Tokens{"CreatePersonThatNeedToBeResucedByDLK", "60", "2"});
    EXPECT_EQ(infoLines(), (std::vector<std::string>{"ScenarioEvent is a nullptr"}));
    run(Tokens{"CreatePersonThatNeedToBeResucedByDLK", "998 999", "1"});
    EXPECT_TRUE(persons().empty());
    // The person from `SpawnObject` neither shows a line nor counts as a rescue person.
    run(Tokens{"SpawnObject", PERSON_PREFAB, "Made"});
    EXPECT_EQ(persons().size(), 1u);
    fillPersonPool({});
    // With an empty pool no person is made and nothing new is logged, so event 1 never gains a
    // "rescue_dlk" objective.
    run(Tokens{"CreatePersonThatNeedToBeResucedByDLK", "60", "1"});
    EXPECT_EQ(infoLines().size(), 1u);
    EXPECT_EQ(persons().size(), 1u);
    EXPECT_EQ(objective(event, "rescue_dlk"), nullptr);
    EXPECT_TRUE(shown().empty());
}

TEST_F(EventRescueEffectsTest, ARescuedOrJumpingPersonNoLongerCallsForTheLadder)
{
    script::ScenarioEvent& event = startEvent(1);
    entity(60);
    run(Tokens{"CreatePersonThatNeedToBeResucedByDLK", "60", "1", "false"});
    run(Tokens{"CreatePersonThatNeedToBeResucedByDLK", "60", "1", "true"});
    ASSERT_EQ(persons().size(), 2u);
    qsf::Entity& rescued = *persons()[0];
    qsf::Entity& jumping = *persons()[1];

    // The load message ends the rescue for the first person, and the jump message ends it for the
    // second: each loses its icon, its call for rescue and its jump logic.
    emit(em5::Messages::EM5_ACTION_LOAD_PERSON_ON_DLK, rescued.getId());
    emit(em5::Messages::EM5_ACTION_JUMPEDOUTOFWINDOW_PERSON, jumping.getId());

    for (qsf::Entity* person : {&rescued, &jumping})
    {
        EXPECT_FALSE(person->getComponent<em5::StatusOverlayComponent>()->isIconShown(
            em5::StatusOverlayComponent::STATUS_ICON_CONDITION_RESCUE_DLK));
        EXPECT_EQ(person->getComponent<em5::CallForRescueComponent>(), nullptr);
        EXPECT_FALSE(person->getComponent<qsf::GameLogicComponent>()->hasGameLogicByTypeId(
            em5::PersonJumpOutOfWindowLogic::GAMELOGIC_TYPE_ID));
        EXPECT_TRUE(wasShown("[OVERLAY] hide icon 5 on entity " + std::to_string(person->getId())));
    }
    // The rescued person, made with "false", has no injury. The jumping one has a third-grade burn
    // while its 300 s delayed injury is still listed. Both count toward the objective.
    EXPECT_EQ(rescued.getComponent<em5::HealthComponent>()->getInjury(), nullptr);
    EXPECT_EQ(jumping.getComponent<em5::HealthComponent>()->getInjury()->id, em5::injury::BURN_3_GRADE);
    EXPECT_EQ(objective(event, "rescue_dlk")->getCurrentNumber(), 2u);
    EXPECT_EQ(event.delayedInjuries,
              (std::vector<script::ScenarioEvent::DelayedInjury>{{300.0f, jumping.getId()}}));
}

} // namespace
