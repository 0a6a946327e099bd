/*
 * Runs the script effects that turn civilians into gangsters and make them flee, set buildings on
 * fire with trapped or waving persons, blow up buildings and start industrial plant fires. The
 * fixture's helpers build entities with fixed ids, components and unit flags. startEvent starts a
 * scripted event and then clears what it showed and logged, so each check sees only the effect
 * under test. Results are read from components and from the freeplay event an entity burns for.
 * They are also read from the shown-event lines and the info log lines, including the line an
 * effect logs when its event is not running.
 */
#include "EventFixture.h"
#include "UpdateBudgetSpent.h"

#include "em5/component/BuildingComponent.h"
#include "em5/component/EventIdComponent.h"
#include "em5/component/IndustrialPlantComponent.h"
#include "em5/component/PersonComponent.h"
#include "em5/component/VehicleComponent.h"
#include "em5/fire/FireComponent.h"
#include "em5/game/EntityHelper.h"
#include "em5/game/Game.h"
#include "em5/logic/FleeFromFireLogic.h"
#include "em5/logic/GangsterLogic.h"
#include "em5/spawn/SpawnPoolManager.h"
#include "qsf/asset/PrefabManager.h"
#include "qsf/component/TransformComponent.h"
#include "qsf/link/LinkComponent.h"
#include "qsf/logic/ActionComponent.h"
#include "qsf/logic/action/WaitAction.h"
#include "qsf/logic/gamelogic/GameLogicComponent.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace
{

using effects_testing::EventFixture;
using Tokens = std::vector<std::string>;

// The info line an effect logs when the scripted event it names is not running.
const std::string NO_EVENT = "ScenarioEvent is a nullptr";
const std::string PERSON_PREFAB = "em5/prefab/person/civil_man";

// A game whose default person pool spawns a person with health.
class EventBuildingAndGangsterEffectsTest : public EventFixture
{
protected:
    // The default person pool holds one prefab with transform, person and health components, so
    // every test can spawn persons.
    EventBuildingAndGangsterEffectsTest()
    {
        host().getPrefabManager().addPrefab(
            PERSON_PREFAB, {"qsf::TransformComponent", "em5::PersonComponent", "em5::HealthComponent"});
        fillPersonPool({PERSON_PREFAB});
    }

    // Replaces the default person pool; an empty list leaves nothing to spawn.
    void fillPersonPool(std::vector<std::string> names)
    {
        em5::Game::getInstance()->getSimulation().getSpawnPoolManager().setSpawnPool(
            em5::assets::SPAWNPOOL_DEFAULT_PERSON, std::move(names));
    }

    // A script event with that unique id, its shown lines and log cleared.
    script::ScenarioEvent& startEvent(const std::string& uniqueId)
    {
        // Starts the event under that unique id, clears the shown events and log so only later
        // output remains, and returns the event through scenarioEvent.
        run(Tokens{"StartScriptedEvent", uniqueId, "Event " + uniqueId});
        host().getShownEvents().clear();
        log().clear();
        return *scenarioEvent(std::stoi(uniqueId));
    }

    // Gives the entity a person component and sets its unit flags, a civilian by default; no
    // position is set.
    qsf::Entity& person(std::uint64_t id, std::uint32_t unitFlags = em5::UNIT_CIVIL_PERSON)
    {
        qsf::Entity& made = entity(id);
        made.createComponent<em5::PersonComponent>();
        made.setUnitFlags(unitFlags);
        return made;
    }

    em5::BuildingComponent& building(std::uint64_t id, const glm::vec3& position = glm::vec3(0.0f))
    {
        qsf::Entity& made = entity(id);
        made.createComponent<qsf::TransformComponent>()->setPosition(position);
        return *made.createComponent<em5::BuildingComponent>();
    }

    // An object with a fire component at x on the ground.
    qsf::Entity& object(std::uint64_t id, float x, bool burnable = true)
    {
        qsf::Entity& made = entity(id);
        made.createComponent<qsf::TransformComponent>()->setPosition(glm::vec3(x, 0.0f, 0.0f));
        made.createComponent<em5::FireComponent>()->setBurnable(burnable);
        return made;
    }

    // Gives the id of the freeplay event EntityHelper reports for the entity, or 0 when it reports
    // none. Here the first started event reads 1, and a fire with no event reads 0.
    static std::uint32_t burningEventId(const qsf::Entity& burning)
    {
        const em5::FreeplayEvent* freeplayEvent = em5::EntityHelper(burning).getFreeplayEvent();
        return freeplayEvent != nullptr ? freeplayEvent->getId() : 0;
    }

    // Returns the gangster logic in the entity's game logic component, or null when either one is
    // missing.
    static em5::GangsterBaseLogic* gangsterLogic(const qsf::Entity& gangster)
    {
        const auto* logics = gangster.getComponent<qsf::GameLogicComponent>();
        return logics != nullptr ? logics->getGameLogic<em5::GangsterBaseLogic>() : nullptr;
    }

    // Queues a wait of 100, so a later plan size of 0 shows that an effect cleared the plan and a
    // size of 1 that it did not.
    static void planAWait(qsf::Entity& unit)
    {
        unit.getOrCreateComponent<qsf::ActionComponent>()->pushAction<qsf::WaitAction>(100);
    }
};

// ---- Gangsters ----

TEST_F(EventBuildingAndGangsterEffectsTest, OnlyValidCiviliansBecomeFlaggedGangstersOfTheLastEvent)
{
    struct Case
    {
        std::uint64_t id;
        std::uint32_t unitFlags;
        bool becomesGangster;
    };
    // Only the uninjured civilian 30 qualifies. Injured, squad and flagless persons are left
    // alone, and id 999, with no entity, is skipped.
    const std::vector<Case> cases = {
        {30, em5::UNIT_CIVIL_PERSON, true},
        {31, em5::UNIT_CIVIL_PERSON | em5::UNIT_PERSON_INJURED, false},
        {32, em5::UNIT_SQUAD_PERSON, false},
        {33, 0, false},
    };
    for (const Case& entry : cases)
    {
        planAWait(person(entry.id, entry.unitFlags));
    }
    const script::ScenarioEvent& event = startEvent("4");
    handler->SetStringVariable("gangsterType", "em5::GangsterArsonist");

    // The logic type comes from a string variable through svar; 99 is the unique id, which the
    // effect does not look up.
    run(Tokens{"AddGangsterToEvent", "99", "30 31 32 33 999", "svar(gangsterType"});

    for (const Case& entry : cases)
    {
        const qsf::Entity& unit = entity(entry.id);
        const em5::GangsterBaseLogic* logic = gangsterLogic(unit);
        EXPECT_EQ(em5::EntityHelper(unit).isGangsterPerson(), entry.becomesGangster) << entry.id;
        EXPECT_EQ(unit.getComponent<em5::PersonComponent>()->getGangsterFlag(), entry.becomesGangster)
            << entry.id;
        // Becoming a gangster clears the planned wait, while the others keep theirs.
        EXPECT_EQ(unit.getComponent<qsf::ActionComponent>()->getPlanSize(), entry.becomesGangster ? 0u : 1u)
            << entry.id;
        const auto* eventId = unit.getComponent<em5::EventIdComponent>();
        if (!entry.becomesGangster)
        {
            EXPECT_EQ(logic, nullptr) << entry.id;
            EXPECT_EQ(eventId, nullptr) << entry.id;
            continue;
        }
        ASSERT_NE(logic, nullptr);
        EXPECT_NE(dynamic_cast<const em5::GangsterArsonist*>(logic), nullptr);
        EXPECT_TRUE(logic->isGangsterFlagged());
        EXPECT_EQ(logic->getGangsterType(), qsf::StringHash("em5::GangsterArsonist").getHash());
        ASSERT_NE(eventId, nullptr);
        // The gangster is tied to the event started last, with spread reason 7.
        EXPECT_EQ(eventId->getFreeplayEvent(), &event);
        EXPECT_EQ(eventId->getEventSpreadReason(), 7u);
    }
    // The unique id is not used: no lookup, no line.
    EXPECT_TRUE(infoLines().empty());
    EXPECT_EQ(shown(), (std::vector<std::string>{"[GANGSTER] entity 30: turned into em5::GangsterArsonist"}));
}

TEST_F(EventBuildingAndGangsterEffectsTest, AGangsterJoinsNoEventWhenAskedNotToOrWhenThereIsNone)
{
    person(30);
    person(31);
    // With no event running, 30 joins none; after event 1 starts, the closing "false" keeps 31 out
    // of it too.
    run(Tokens{"AddGangsterToEvent", "-1", "30", "em5::GangsterRobber"});
    startEvent("1");
    run(Tokens{"AddGangsterToEvent", "-1", "31", "em5::GangsterRobber", "false"});

    for (const std::uint64_t id : {30, 31})
    {
        EXPECT_TRUE(em5::EntityHelper(entity(id)).isGangsterPerson()) << id;
        EXPECT_EQ(entity(id).getComponent<em5::EventIdComponent>(), nullptr) << id;
        // The logic is an arsonist's whatever the type; the type is the script's.
        EXPECT_EQ(gangsterLogic(entity(id))->getGangsterType(),
                  qsf::StringHash("em5::GangsterRobber").getHash());
    }
    // For a type other than the arsonist, the line shows the type's hash instead of its name.
    EXPECT_EQ(shown().back(), "[GANGSTER] entity 31: turned into gangster type " +
                                  std::to_string(qsf::StringHash("em5::GangsterRobber").getHash()));
}

TEST_F(EventBuildingAndGangsterEffectsTest, FreeGangstersFleeAndOnlyThem)
{
    person(30);
    person(31);
    person(32);
    run(Tokens{"AddGangsterToEvent", "-1", "30 31 32"});
    // 31 sits in a building, 33 is a gangster by its flags alone, 34 is no gangster.
    building(50);
    // 31 becomes a gangster and then enters building 50, and being inside keeps it from fleeing.
    em5::EntityHelper(entity(31)).enterContainer(entity(50), 0, true);
    person(33, em5::UNIT_GANGSTER_PERSON);
    person(34);
    for (const std::uint64_t id : {30, 31, 32, 33, 34})
    {
        planAWait(entity(id));
    }
    host().getShownEvents().clear();

    run(Tokens{"SetGangsterFleeing", "30 31 33 34"});
    // With "false", 32 flees but keeps its planned wait.
    run(Tokens{"SetGangsterFleeing", "32", "false"});

    EXPECT_TRUE(gangsterLogic(entity(30))->isEscaping());
    EXPECT_EQ(gangsterLogic(entity(30))->getEscapeType(), 0u);
    EXPECT_FALSE(gangsterLogic(entity(31))->isEscaping());
    EXPECT_TRUE(gangsterLogic(entity(32))->isEscaping());
    // Only 30, the free gangster that fled with the default, loses its plan. 31 inside the
    // building, 32 run with "false", 33 never given gangster logic and the civilian 34 all keep
    // theirs.
    const std::vector<std::size_t> planSizes = {0, 1, 1, 1, 1};
    for (std::uint64_t id = 30; id <= 34; ++id)
    {
        EXPECT_EQ(entity(id).getComponent<qsf::ActionComponent>()->getPlanSize(), planSizes[id - 30]) << id;
    }
    EXPECT_EQ(shown(), (std::vector<std::string>{"[GANGSTER] entity 30: flees, escape type 0",
                                                 "[GANGSTER] entity 32: flees, escape type 0"}));
}

// ---- Burning buildings ----

TEST_F(EventBuildingAndGangsterEffectsTest, TrappedPersonsTakeTheFourCountsInOrderAndTheBuildingBurns)
{
    struct Case
    {
        Tokens counts; // parameters 3 to 7
        std::uint16_t expected[4];
        double seconds;
    };
    // Without counts, each of the four counts is 1 and the rescue time is 300 s. For the
    // out-of-range values, 2.9 gives 2, -1 gives 0, 70000 stops at 65535, NaN gives 0, and -5 s
    // gives 0 s.
    const std::vector<Case> cases = {
        {{}, {1, 1, 1, 1}, 300.0},
        {{"2", "3", "4", "5", "60"}, {2, 3, 4, 5}, 60.0},
        // Counts are truncated; no count wraps below zero or beyond its range.
        {{"2.9", "-1", "70000", "nan", "-5"}, {2, 0, 65535, 0}, 0.0},
    };
    // This is the first event started, and it carries freeplay id 1, which the fires below report,
    // though its script id is 2.
    startEvent("2");
    std::uint64_t id = 50;
    for (const Case& entry : cases)
    {
        em5::BuildingComponent& house = building(id);
        Tokens command = {"SetupBurningBuildingWithTrappedPersons", "2", std::to_string(id)};
        command.insert(command.end(), entry.counts.begin(), entry.counts.end());
        run(command);
        ASSERT_TRUE(house.getTrappedInjuredPersons().has_value()) << id;
        const auto& trapped = *house.getTrappedInjuredPersons();
        EXPECT_EQ(std::vector<std::uint16_t>(trapped.counts, trapped.counts + 4),
                  std::vector<std::uint16_t>(entry.expected, entry.expected + 4))
            << id;
        EXPECT_TRUE(trapped.firstFlag && trapped.secondFlag);
        EXPECT_EQ(trapped.maximumRescueTime.getSeconds(), entry.seconds) << id;
        EXPECT_EQ(burningEventId(entity(id)), 1u) << id;
        ++id;
    }
    EXPECT_EQ(shown()[0], "[BUILDING] entity 50: persons trapped inside 1 1 1 1, rescue within 300 s");
    EXPECT_EQ(shown()[1], "[FIRE] start on entity 50 for event 1");
}

TEST_F(EventBuildingAndGangsterEffectsTest, TrappedPersonsWithoutTheEventBurnForNoEventAndSkipNonBuildings)
{
    building(50);
    object(51, 0.0f);
    // Event 8 is not running, so NO_EVENT is logged once. 51, listed first, is no building and is
    // skipped, while 50 still burns, for no event.
    run(Tokens{"SetupBurningBuildingWithTrappedPersons", "8", "51 50"});
    EXPECT_TRUE(em5::EntityHelper(entity(50)).isBurning());
    EXPECT_EQ(burningEventId(entity(50)), 0u);
    EXPECT_FALSE(em5::EntityHelper(entity(51)).isBurning());
    EXPECT_EQ(infoLines(), (std::vector<std::string>{NO_EVENT}));
}

TEST_F(EventBuildingAndGangsterEffectsTest, APersonWavesAtTheWindowOfEachBuildingUpToTheFirstNonBuilding)
{
    building(50);
    building(51);
    entity(52);
    building(53);
    startEvent("3");

    // 999 has no entity and is passed over, but 52, which has no building component, ends the
    // list, so 53 gets nobody and does not burn.
    run(Tokens{"SetupBurningBuildingWithPersonAtWindow", "3", "50 999 51 52 53"});

    // The two spawned persons take the last two ids handed out, so first is the one put in
    // building 50.
    const std::uint64_t first = host().getMainMap().getNextUnusedId() - 2;
    for (const std::uint64_t id : {50, 51})
    {
        const auto& waving = entity(id).getComponent<em5::BuildingComponent>()->getPersonsAtWindow();
        ASSERT_EQ(waving.size(), 1u) << id;
        const qsf::Entity& spawned = entity(waving[0]);
        EXPECT_EQ(spawned.getComponent<qsf::LinkComponent>()->getParentId(), id);
        EXPECT_TRUE(spawned.isHidden());
        EXPECT_EQ(burningEventId(entity(id)), 1u) << id;
    }
    EXPECT_TRUE(entity(53).getComponent<em5::BuildingComponent>()->getPersonsAtWindow().empty());
    EXPECT_FALSE(em5::EntityHelper(entity(53)).isBurning());
    // For each building the person is spawned, hidden, put into the building and reported at its
    // window, and only then is the fire started.
    EXPECT_EQ(
        std::vector<std::string>(shown().begin(), shown().begin() + 5),
        (std::vector<std::string>{
            "[SPAWN] entity " + std::to_string(first) + " from " + PERSON_PREFAB,
            "[ENTITY] " + std::to_string(first) + " hidden",
            "[CONTAINER] entity " + std::to_string(first) + " entered entity 50",
            "[BUILDING] entity 50: person " + std::to_string(first) + " waves out of a window for event 1",
            "[FIRE] start on entity 50 for event 1",
        }));
    EXPECT_TRUE(infoLines().empty());
}

TEST_F(EventBuildingAndGangsterEffectsTest, APersonAtTheWindowWithoutTheEventIsReportedTwiceAndStillWaves)
{
    em5::BuildingComponent& house = building(50);
    run(Tokens{"SetupBurningBuildingWithPersonAtWindow", "5", "50"});
    EXPECT_EQ(house.getPersonsAtWindow().size(), 1u);
    EXPECT_TRUE(em5::EntityHelper(entity(50)).isBurning());
    // Without the event, the not-running line is logged twice for one building, yet the person is
    // still spawned and the building burns.
    EXPECT_EQ(infoLines(), (std::vector<std::string>{NO_EVENT, NO_EVENT}));
    EXPECT_EQ(shown()[3], "[BUILDING] entity 50: person " + std::to_string(house.getPersonsAtWindow()[0]) +
                              " waves out of a window");
}

TEST_F(EventBuildingAndGangsterEffectsTest, ABuildingWhoseSpawnGivesNobodyNeitherWavesNorBurns)
{
    em5::BuildingComponent& house = building(50);
    startEvent("3");
    // Emptying the pool after the event starts leaves nothing to spawn. The building gets no one
    // and does not burn, and no entity or line is added.
    fillPersonPool({});
    const std::size_t entities = host().getMainMap().getEntityCount();

    run(Tokens{"SetupBurningBuildingWithPersonAtWindow", "3", "50"});

    EXPECT_TRUE(house.getPersonsAtWindow().empty());
    EXPECT_FALSE(em5::EntityHelper(entity(50)).isBurning());
    EXPECT_EQ(host().getMainMap().getEntityCount(), entities);
    EXPECT_TRUE(shown().empty());
}

// A list that names a building again and again puts a person at its window each time, up to the
// most one update makes.
TEST_F(EventBuildingAndGangsterEffectsTest, PersonsAtTheWindowAreAtMostTheMostOneUpdateMakes)
{
    em5::BuildingComponent& house = building(50);
    startEvent("3");
    // The repeated id asks for more persons than one update may make. Exactly MAX_ENTITIES are put
    // at the window, and the rest are refused with one error.
    run(Tokens{"SetupBurningBuildingWithPersonAtWindow", "3", effects_testing::idRepeatedPastTheMost("50")});
    EXPECT_EQ(house.getPersonsAtWindow().size(), script::UpdateBudget::MAX_ENTITIES);
    EXPECT_EQ(logTextsAt(qsf::LOG_ERROR), std::vector<std::string>{effects_testing::entitiesSpent(
                                              "SetupBurningBuildingWithPersonAtWindow")});
}

// ---- Explosions ----

TEST_F(EventBuildingAndGangsterEffectsTest, AnExplosionIgnitesOnlyBurnableIdleNonVehiclesInItsCircle)
{
    building(50, glm::vec3(10.0f, 0.0f, 0.0f));
    struct Case
    {
        std::uint64_t id;
        float x;
        bool burnable;
        bool vehicle;
        bool burningBefore;
        bool ignited;
    };
    // The building is at x 10 and the reach is 5: 60 is 2 away, 61 is exactly 5 away and still
    // counts, and 62 is 6 away and does not. 63 cannot burn and 64 is a vehicle. 65 already burns
    // for no event and stays that way, reading 0.
    const std::vector<Case> cases = {
        {60, 12.0f, true, false, false, true},  // inside
        {61, 15.0f, true, false, false, true},  // on the rim
        {62, 16.0f, true, false, false, false}, // outside
        {63, 11.0f, false, false, false, false}, {64, 11.0f, true, true, false, false},
        {65, 11.0f, true, false, true, false},
    };
    for (const Case& entry : cases)
    {
        qsf::Entity& made = object(entry.id, entry.x, entry.burnable);
        if (entry.vehicle)
        {
            made.createComponent<em5::VehicleComponent>();
        }
        if (entry.burningBefore)
        {
            em5::EntityHelper(made).startFire(nullptr);
        }
    }
    startEvent("6");

    // The 5 gives the circle's reach around the building.
    run(Tokens{"BuildingExplode", "6", "50", "5"});

    for (const Case& entry : cases)
    {
        EXPECT_EQ(burningEventId(entity(entry.id)), entry.ignited ? 1u : 0u) << entry.id;
    }
    // Something caught fire, so the building itself is not set on fire.
    EXPECT_FALSE(em5::EntityHelper(entity(50)).isBurning());
    EXPECT_EQ(shown(),
              (std::vector<std::string>{"[FIRE] start on entity 60 for event 1",
                                        "[FIRE] start on entity 61 for event 1", "[EXPLOSION] entity 50"}));
}

TEST_F(EventBuildingAndGangsterEffectsTest,
       AnExplosionWithNothingToIgniteSetsTheBuildingOnFireAndCiviliansFlee)
{
    building(50, glm::vec3(10.0f, 0.0f, 0.0f));
    // The building's own fire component is marked unburnable, yet the building is set on fire
    // below once nothing around it catches.
    entity(50).createComponent<em5::FireComponent>()->setBurnable(false);
    object(60, 20.0f);
    const auto placePerson = [this](std::uint64_t id, float x, std::uint32_t flags)
    { person(id, flags).createComponent<qsf::TransformComponent>()->setPosition(glm::vec3(x, 0.0f, 0.0f)); };
    placePerson(70, 11.0f, em5::UNIT_CIVIL_PERSON);
    placePerson(71, 11.0f, em5::UNIT_CIVIL_PERSON | em5::UNIT_PERSON_INJURED);
    placePerson(72, 11.0f, em5::UNIT_GANGSTER_PERSON);
    placePerson(73, 30.0f, em5::UNIT_CIVIL_PERSON);
    startEvent("6");

    // Without a reach token, the default circle takes in neither object 60, 10 away, nor person
    // 73, 20 away, but it reaches the persons 1 away.
    run(Tokens{"BuildingExplode", "6", "50"});

    EXPECT_EQ(burningEventId(entity(50)), 1u);
    EXPECT_FALSE(em5::EntityHelper(entity(60)).isBurning());
    // Only 70, the uninjured civilian, gets flee-from-fire logic; the injured civilian and the
    // gangster beside it do not.
    for (const std::uint64_t id : {70, 71, 72, 73})
    {
        const auto* logics = entity(id).getComponent<qsf::GameLogicComponent>();
        EXPECT_EQ(logics != nullptr &&
                      logics->hasGameLogicByTypeId(qsf::StringHash("em5::FleeFromFireLogic")),
                  id == 70)
            << id;
    }
    EXPECT_EQ(shown(),
              (std::vector<std::string>{"[FIRE] start on entity 50 for event 1",
                                        "[PERSON] entity 70: flees from fire", "[EXPLOSION] entity 50"}));
}

// A person in reach of several blasts of one list flees once.
TEST_F(EventBuildingAndGangsterEffectsTest, APersonFleesOnceHoweverManyBlastsReachIt)
{
    building(50);
    building(51);
    person(70).createComponent<qsf::TransformComponent>()->setPosition(glm::vec3(1.0f, 0.0f, 0.0f));
    startEvent("6");

    // 50 is listed twice and 51 is blasted again in a second run, and the person at 1 is in reach
    // of every blast.
    run(Tokens{"BuildingExplode", "6", "50 51 50"});
    run(Tokens{"BuildingExplode", "6", "51"});

    EXPECT_EQ(std::count(shown().begin(), shown().end(), "[PERSON] entity 70: flees from fire"), 1);
}

TEST_F(EventBuildingAndGangsterEffectsTest, AnExplosionNeedsItsEventAndABuilding)
{
    building(50);
    object(51, 0.0f);
    // Event 6 has not started, so the effect only logs the not-running line and shows nothing.
    run(Tokens{"BuildingExplode", "6", "50"});
    EXPECT_EQ(infoLines(), (std::vector<std::string>{NO_EVENT}));
    EXPECT_TRUE(shown().empty());

    startEvent("6");
    // With the event running, a non-building neither burns nor shows an explosion.
    run(Tokens{"BuildingExplode", "6", "51"});
    EXPECT_FALSE(em5::EntityHelper(entity(51)).isBurning());
    EXPECT_TRUE(shown().empty());
}

// ---- Industrial plants ----

TEST_F(EventBuildingAndGangsterEffectsTest, APlantFireStartsTheCloudAndBurnsForTheEvent)
{
    entity(80).createComponent<em5::IndustrialPlantComponent>();
    entity(81);
    startEvent("9");

    // 81 has no plant component and 999 has no entity, so only 80 starts its cloud and burns for
    // the event.
    run(Tokens{"ExecuteIndustrialPlantFire", "9", "80 81 999"});

    EXPECT_TRUE(entity(80).getComponent<em5::IndustrialPlantComponent>()->isSimulationRunning());
    EXPECT_EQ(burningEventId(entity(80)), 1u);
    EXPECT_FALSE(em5::EntityHelper(entity(81)).isBurning());
    // The info line gives the number of listed ids: 3 here, and 1 in the next test.
    EXPECT_EQ(infoLines(), (std::vector<std::string>{"3"}));
    EXPECT_EQ(shown(), (std::vector<std::string>{"[PLANT] entity 80: contamination cloud rises",
                                                 "[FIRE] start on entity 80 for event 1"}));
}

TEST_F(EventBuildingAndGangsterEffectsTest, APlantFireWithoutTheEventBurnsForNoEvent)
{
    entity(80).createComponent<em5::IndustrialPlantComponent>();
    run(Tokens{"ExecuteIndustrialPlantFire", "9", "80"});
    EXPECT_TRUE(em5::EntityHelper(entity(80)).isBurning());
    EXPECT_EQ(burningEventId(entity(80)), 0u);
    // Without the event the plant still burns, for no event, and the count line comes before the
    // not-running line.
    EXPECT_EQ(infoLines(), (std::vector<std::string>{"1", NO_EVENT}));
}

} // namespace
