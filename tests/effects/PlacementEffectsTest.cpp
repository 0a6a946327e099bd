/*
 * Tests the placement effects of the scenario runtime: SetTransform, SpawnObject,
 * SpawnPlayerVehicle, RotateObject, moving units to the point under the mouse, linking, renaming,
 * and the limits on text per update and on entities held per game. Each test places entities on
 * the host's main map through the fixture, runs an effect from its tokens, and then reads
 * transforms, components, emitted messages, entity lists and log lines. The log is cleared before
 * any run whose lines are compared, so only that run's lines count. Several tests take a newly
 * spawned entity to be the last one the map lists.
 */
#include "EffectsFixture.h"
#include "SceneEntities.h"
#include "UpdateBudgetSpent.h"

#include "em5/action/EnterVehicleAction.h"
#include "em5/application/ZavudavorEda.h"
#include "em5/component/CommandableComponent.h"
#include "em5/game/EntityHelper.h"
#include "em5/game/Game.h"
#include "em5/message/Messages.h"
#include "qsf/Qsf.h"
#include "qsf/component/MetadataComponent.h"
#include "qsf/component/MovableComponent.h"
#include "qsf/component/TransformComponent.h"
#include "qsf/game/link/BoneToBoneLinkComponent.h"
#include "qsf/link/LinkComponent.h"
#include "qsf/logic/ActionComponent.h"
#include "qsf/map/query/RayMapQuery.h"
#include "qsf/math/EulerAngles.h"

#include <glm/gtc/quaternion.hpp>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace
{

using effects_testing::EffectsFixture;
using effects_testing::idText;
using effects_testing::placeEntity;
using effects_testing::positionOf;
using Tokens = std::vector<std::string>;

// The start of the line the position-parsing service logs. Tests append the count and "parameters"
// and compare the whole text, including the two blanks before "and".
const std::string SERVICE_POSITION_MESSAGE =
    "ScenarioHandler::SplitVecInXYZ: cant read your Position argument. "
    "Expected 3 parameters (like \"100.5 0 70\")  and got ";

// Compares each component within 1e-4 and tags a failure with what, so a failing case shows its
// input text.
void expectNear(const glm::vec3& actual, const glm::vec3& expected, const std::string& what)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-4f) << what;
}

// Reads the rotation straight from the TransformComponent, so the entity must have one.
glm::quat rotationOf(const qsf::Entity& entity)
{
    return entity.getComponent<qsf::TransformComponent>()->getRotation();
}

class PlacementEffectsTest : public EffectsFixture
{
protected:
    // Returns a copy of the named list's ids, or an empty vector when no such list exists. A
    // missing list and an empty one read alike, so tests that must tell them apart call
    // entityLists.find directly.
    std::vector<std::uint64_t> list(const std::string& name)
    {
        const script::EntityIdList* ids = handler->entityLists.find(name);
        return ids != nullptr ? ids->ids() : std::vector<std::uint64_t>{};
    }

    // Keeps the emitted messages with the given id, in the order they were emitted, as pointers
    // into the message system's record.
    std::vector<const qsf::MessageSystem::EmittedMessage*> messages(std::uint32_t messageId)
    {
        std::vector<const qsf::MessageSystem::EmittedMessage*> found;
        for (const auto& message : host().getMessageSystem().getEmittedMessages())
        {
            if (message.configuration.getMessageId() == messageId)
            {
                found.push_back(&message);
            }
        }
        return found;
    }
};

// ---- SetTransform ----

TEST_F(PlacementEffectsTest, SetTransformReadsPositionTextsOrExplainsWhyNot)
{
    // vy is a numeric variable read inside a position text. place is a string variable that
    // "svar(place" reads as the whole text.
    handler->SetNumericVariable("vy", 3.0f);
    handler->SetStringVariable("place", "4 5 6");
    struct Case
    {
        std::string text;
        glm::vec3 expected;
        std::vector<std::string> lines;
    };
    // Each case gives a position text, the position it should yield and the info lines expected; a
    // refused text leaves the unit at 9 9 9. For "1 2" both the service and the effect log a line.
    // For "1 2 3 " the trailing blank leaves an empty fourth piece, so both count 4.
    const std::vector<Case> cases = {
        {"1 2 3", {1, 2, 3}, {}},
        {"12.5 vy 15", {12.5f, 3, 15}, {}},
        {"svar(place", {4, 5, 6}, {}},
        {"1 2",
         {9, 9, 9},
         {SERVICE_POSITION_MESSAGE + "2 parameters", "SetTransformEffect: cant read your Position argument. "
                                                     "Expected 3 parameters (like \"100.5 0 70\")  and "
                                                     "got 2 parameters"}},
        // The service takes a run of blanks as one; the effect counts every blank.
        {"1  2 3",
         {9, 9, 9},
         {"SetTransformEffect: cant read your Position argument. Expected 3 parameters (like \"100.5 0 70\") "
          " and "
          "got 4 parameters"}},
        {"1 2 3 ",
         {9, 9, 9},
         {SERVICE_POSITION_MESSAGE + "4 parameters", "SetTransformEffect: cant read your Position argument. "
                                                     "Expected 3 parameters (like \"100.5 0 70\")  and "
                                                     "got 4 parameters"}},
    };
    for (const Case& test : cases)
    {
        // Each case gets a fresh unit at 9 9 9, and the log is cleared after placing it, so each
        // case sees only its own lines.
        qsf::Entity& unit = placeEntity(glm::vec3(9.0f));
        log().clear();
        // The tokens are the unit list, the set-position flag and the position text; the rotation
        // and source tokens are left out.
        run(Tokens{"SetTransform", std::to_string(unit.getId()), "true", test.text});
        expectNear(positionOf(unit), test.expected, test.text);
        EXPECT_EQ(infoLines(), test.lines) << test.text;
    }
}

// Rotation texts here are in degrees, multiplied by 0.017453292 (pi/180) before the Euler
// conversion. The first angle turns about the up axis.
TEST_F(PlacementEffectsTest, SetTransformTurnsByDegreesThroughTheEulerConversion)
{
    qsf::Entity& unit = placeEntity(glm::vec3(7.0f));
    // The set-position flag is false, so the empty position text is never read and the unit keeps
    // 7 7 7.
    run(Tokens{"SetTransform", std::to_string(unit.getId()), "false", "", "true", "90 0 0"});
    expectNear(positionOf(unit), glm::vec3(7.0f), "position kept");
    const glm::quat expected = qsf::EulerAngles::eulerToQuaternion(90.0f * 0.017453292f, 0.0f, 0.0f);
    // A dot product of 1 means the same unit quaternion with the same sign; a result of -1 would
    // fail even though it describes the same turn.
    EXPECT_NEAR(glm::dot(rotationOf(unit), expected), 1.0f, 1e-5f);
    // A quarter turn about the up axis takes the forward axis (z) to x.
    expectNear(rotationOf(unit) * glm::vec3(0, 0, 1), glm::vec3(1, 0, 0), "turned forward");

    run(Tokens{"SetTransform", std::to_string(unit.getId()), "false", "", "true", "0 -90 0"});
    // With "0 -90 0" the second angle turns the forward axis z up onto y.
    expectNear(rotationOf(unit) * glm::vec3(0, 0, 1), glm::vec3(0, 1, 0), "pitched forward");

    // A refused rotation logs only its own line; the position of the same run still moves.
    log().clear();
    run(Tokens{"SetTransform", std::to_string(unit.getId()), "true", "1 1 1", "true", "90 0"});
    expectNear(positionOf(unit), glm::vec3(1.0f), "moved");
    EXPECT_EQ(infoLines(), std::vector<std::string>{"SetTransformEffect: cant read your Rotation argument. "
                                                    "Expected 3 parameters (like \"90.0 0 90\") and got 2 "
                                                    "parameters"});
}

// The seventh token names a source entity. Its position and rotation go onto the first unit that
// exists, and the other units keep their places even though Position and Rotation are given.
TEST_F(PlacementEffectsTest, SetTransformCopiesTheSourceOntoTheFirstUnitOnly)
{
    qsf::Entity& source = placeEntity(glm::vec3(5.0f, 6.0f, 7.0f));
    // glm::quat takes w first, so this is a half turn about y.
    source.getComponent<qsf::TransformComponent>()->setRotation(glm::quat(0.0f, 0.0f, 1.0f, 0.0f));
    const qsf::Entity& first = placeEntity(0.0f);
    const qsf::Entity& second = placeEntity(0.0f);
    // 999 names no entity, so the first existing unit in the list is first.
    const std::string units = "999 " + idText({&first, &second});

    run(Tokens{"SetTransform", units, "true", "1 1 1", "true", "0 0 0", std::to_string(source.getId())});
    expectNear(positionOf(first), glm::vec3(5, 6, 7), "first");
    EXPECT_EQ(rotationOf(first), glm::quat(0.0f, 0.0f, 1.0f, 0.0f));
    expectNear(positionOf(second), glm::vec3(0.0f), "second");

    // A source without an entity is no source: every unit takes Position and Rotation.
    run(Tokens{"SetTransform", units, "true", "1 1 1", "true", "0 0 0", "999"});
    expectNear(positionOf(first), glm::vec3(1.0f), "first");
    expectNear(positionOf(second), glm::vec3(1.0f), "second");
}

// With both flags false the unit is left alone even though the texts are valid. A bare
// SetTransform runs on its defaults, moves nothing and logs nothing.
TEST_F(PlacementEffectsTest, SetTransformWithNothingToDoChangesNothing)
{
    const qsf::Entity& unit = placeEntity(glm::vec3(3.0f));
    run(Tokens{"SetTransform", std::to_string(unit.getId()), "false", "1 1 1", "false", "90 0 0"});
    run(Tokens{"SetTransform"});
    expectNear(positionOf(unit), glm::vec3(3.0f), "position");
    // (1, 0, 0, 0) is the identity in glm's w-first order.
    EXPECT_EQ(rotationOf(unit), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    EXPECT_TRUE(infoLines().empty());
}

// ---- SpawnObject ----

TEST_F(PlacementEffectsTest, SpawnObjectMakesThePrefabAndPlacesIt)
{
    // The prefab carries a MovableComponent, which the spawned cone must then have.
    host().getPrefabManager().addPrefab("demo/prefab/cone", {"qsf::MovableComponent"});
    handler->SetStringVariable("kind", "demo/prefab/cone");
    const std::size_t before = host().getMainMap().getEntityCount();

    // The tokens are the prefab (read here from a string variable), the list that takes the new
    // entity, the set-position flag, the position, the set-rotation flag and the rotation. The 90
    // degree turn takes forward z to x, as in SetTransform.
    run(Tokens{"SpawnObject", "svar(kind", "cones", "true", "1 2 3", "true", "90 0 0"});
    ASSERT_EQ(host().getMainMap().getEntityCount(), before + 1);
    // The new entity is taken to be the last one the map lists.
    const qsf::Entity& cone = *host().getMainMap().getEntities().back();
    EXPECT_EQ(list("cones"), std::vector<std::uint64_t>{cone.getId()});
    EXPECT_NE(cone.getComponent<qsf::MovableComponent>(), nullptr);
    EXPECT_EQ(cone.getComponent<qsf::MetadataComponent>()->getBasePrefab().getLocalAssetName(),
              "demo/prefab/cone");
    expectNear(positionOf(cone), glm::vec3(1, 2, 3), "position");
    expectNear(rotationOf(cone) * glm::vec3(0, 0, 1), glm::vec3(1, 0, 0), "rotation");
    EXPECT_TRUE(infoLines().empty());
}

// With a spawn point the cone takes the spawn point's position, while its rotation stays the
// identity rather than the spawn point's. The malformed texts "1 2" and "0 0" are never reported.
TEST_F(PlacementEffectsTest, SpawnObjectCopiesItsSpawnPointAndSkipsBlankLists)
{
    host().getPrefabManager().addPrefab("demo/prefab/cone", {});
    qsf::Entity& spawnPoint = placeEntity(glm::vec3(8.0f, 0.0f, 2.0f));
    spawnPoint.getComponent<qsf::TransformComponent>()->setRotation(glm::quat(0.0f, 1.0f, 0.0f, 0.0f));

    // The empty, blank and "empty_list" names put the cone in no list; the test checks that no
    // list named " " or "empty_list" appears.
    for (const std::string list : {"", " ", "empty_list"})
    {
        run(Tokens{"SpawnObject", "demo/prefab/cone", list, "true", "1 2", "false", "0 0",
                   std::to_string(spawnPoint.getId())});
        const qsf::Entity& cone = *host().getMainMap().getEntities().back();
        expectNear(positionOf(cone), glm::vec3(8, 0, 2), list);
        EXPECT_EQ(rotationOf(cone), glm::quat(1.0f, 0.0f, 0.0f, 0.0f)) << list;
    }
    EXPECT_TRUE(infoLines().empty());
    EXPECT_EQ(handler->entityLists.find(" "), nullptr);
    EXPECT_EQ(handler->entityLists.find("empty_list"), nullptr);
}

// A name with no prefab and a missing prefab token both give "Asset is not valid". A map asset is
// found but yields "Unit was not created".
TEST_F(PlacementEffectsTest, SpawnObjectExplainsWhatItCouldNotDo)
{
    host().getPrefabManager().addPrefab("demo/prefab/cone", {});
    host().getAssetManager().addAsset(qsf::Asset(1, "demo/map/harbour", "harbour.json", qsf::AssetType::MAP));
    struct Case
    {
        Tokens tokens;
        std::vector<std::string> lines;
    };
    // In the last case there is no spawn point, so both texts are read. The position logs the
    // service line and then the effect line, and the four-part rotation does the same, with the
    // same service message.
    const std::vector<Case> cases = {
        {{"SpawnObject", "demo/prefab/none"}, {"Asset is not valid"}},
        {{"SpawnObject"}, {"Asset is not valid"}},
        {{"SpawnObject", "demo/map/harbour"}, {"Unit was not created"}},
        {{"SpawnObject", "demo/prefab/cone", "", "true", "1 2", "true", "0 0 0 0"},
         {SERVICE_POSITION_MESSAGE + "2 parameters", "SetTransformEffect: cant read your Position argument.",
          SERVICE_POSITION_MESSAGE + "4 parameters",
          "SetTransformEffect: cant read your Rotation argument."}},
    };
    for (const Case& test : cases)
    {
        log().clear();
        run(test.tokens);
        // The failure message shows the token count, which tells the cases apart.
        EXPECT_EQ(infoLines(), test.lines) << test.tokens.size();
    }
    EXPECT_EQ(host().getMainMap().getEntityCount(), 1u);
}

// ---- SpawnPlayerVehicle ----

class SpawnPlayerVehicleTest : public PlacementEffectsTest
{
protected:
    // Puts the host in game mode before taking the game instance. It then registers three prefabs
    // (the truck with a transform, the person with an ActionComponent, the statue with neither)
    // and order infos for DLK and its crew. Phantom points at a prefab that is never added.
    SpawnPlayerVehicleTest()
    {
        host().setMode(qsf::HostMode::GAME);
        game = em5::Game::getInstance();
        host().getPrefabManager().addPrefab("em5/prefab/truck", {"qsf::TransformComponent"});
        host().getPrefabManager().addPrefab("em5/prefab/person", {"qsf::ActionComponent"});
        host().getPrefabManager().addPrefab("em5/prefab/statue", {});
        em5::OrderInfo& truck = game->getOrderInfoManager().addOrderInfo("DLK");
        truck.setPrefabAsset(qsf::AssetProxy("em5/prefab/truck"));
        truck.setMiniMapIconType("UNIT_VEHICLE");
        // Held sorted by name: the driver comes first; "Ghost" has no order info.
        truck.setStartPersonnel("Firefighter", 2);
        truck.setStartPersonnel("Ghost", 1);
        truck.setStartPersonnel("Driver", 1);
        truck.setStartPersonnel("Statue", 1);
        game->getOrderInfoManager()
            .addOrderInfo("Firefighter")
            .setPrefabAsset(qsf::AssetProxy("em5/prefab/person"));
        game->getOrderInfoManager().addOrderInfo("Driver").setPrefabAsset(
            qsf::AssetProxy("em5/prefab/person"));
        game->getOrderInfoManager().addOrderInfo("Statue").setPrefabAsset(
            qsf::AssetProxy("em5/prefab/statue"));
        game->getOrderInfoManager().addOrderInfo("Phantom").setPrefabAsset(
            qsf::AssetProxy("em5/prefab/none"));
        // The spawn point is placed before any entity the effects make, so spawned() can drop it
        // as the first entity. Its half turn about y lets the tests check that the vehicle copies
        // its rotation.
        spawnPoint = &placeEntity(glm::vec3(10.0f, 0.0f, 20.0f));
        spawnPoint->getComponent<qsf::TransformComponent>()->setRotation(glm::quat(0.0f, 0.0f, 1.0f, 0.0f));
        // Clearing the log drops the setup's lines, so infoLines sees only the test's own runs.
        log().clear();
    }

    // Copies the map's entities and drops the first, the spawn point, leaving what the effects
    // made, in order.
    std::vector<qsf::Entity*> spawned()
    {
        std::vector<qsf::Entity*> entities = host().getMainMap().getEntities();
        entities.erase(entities.begin());
        return entities;
    }

    em5::Game* game = nullptr;
    qsf::Entity* spawnPoint = nullptr;
};

TEST_F(SpawnPlayerVehicleTest, SpawnsTheVehicleWithItsCrewAtTheSpawnPoint)
{
    game->getPlayerManager()->addPlayer(2);
    // After the order info name, the tokens are the spawn point id, the crew flag, the list for
    // the vehicle and the player id. Player 2 exists because the line above adds it.
    run(Tokens{"SpawnPlayerVehicle", "DLK", std::to_string(spawnPoint->getId()), "true", "fleet", "2"});

    // spawned() lists the vehicle first and then its crew, in the order the order info holds them.
    const std::vector<qsf::Entity*> entities = spawned();
    // Driver, two firefighters and the statue, whose prefab takes no actions.
    ASSERT_EQ(entities.size(), 5u);
    const qsf::Entity& vehicle = *entities[0];
    EXPECT_TRUE(em5::EntityHelper(vehicle).isSquadVehicle());
    EXPECT_EQ(vehicle.getComponent<em5::CommandableComponent>()->getPlayerId(), 2u);
    EXPECT_EQ(vehicle.getComponent<em5::CommandableComponent>()->getUnitType(), qsf::StringHash("DLK"));
    expectNear(positionOf(vehicle), glm::vec3(10, 0, 20), "vehicle");
    EXPECT_EQ(rotationOf(vehicle), glm::quat(0.0f, 0.0f, 1.0f, 0.0f));

    const std::vector<std::uint32_t> crewTypes = {qsf::StringHash("Driver"), qsf::StringHash("Firefighter"),
                                                  qsf::StringHash("Firefighter"), qsf::StringHash("Statue")};
    for (std::size_t index = 0; index < crewTypes.size(); ++index)
    {
        const qsf::Entity& person = *entities[index + 1];
        const auto* commandable = person.getComponent<em5::CommandableComponent>();
        ASSERT_NE(commandable, nullptr) << index;
        EXPECT_TRUE(em5::EntityHelper(person).isSquadPerson()) << index;
        EXPECT_EQ(commandable->getUnitType(), crewTypes[index]) << index;
        EXPECT_EQ(commandable->getPlayerId(), 2u) << index;
        EXPECT_EQ(commandable->getContainerEntityId(), vehicle.getId()) << index;
        const auto* actions = person.getComponent<qsf::ActionComponent>();
        // Index 3 is the Statue. It gets no enter action, but it is still a commandable squad
        // person inside the vehicle.
        if (index == 3)
        {
            EXPECT_EQ(actions, nullptr);
            continue;
        }
        ASSERT_NE(actions, nullptr) << index;
        // Every other crew member has exactly one action: entering this vehicle at priority 100
        // with door type 2.
        ASSERT_EQ(actions->getPlanSize(), 1u) << index;
        EXPECT_EQ(actions->getCurrentPriority(), 100u) << index;
        const auto* enter = dynamic_cast<const em5::EnterVehicleAction*>(actions->getCurrentAction());
        ASSERT_NE(enter, nullptr) << index;
        EXPECT_EQ(enter->getVehicleId(), vehicle.getId()) << index;
        EXPECT_EQ(enter->getDoorType(), 2u) << index;
    }

    const auto& icons = game->getMiniMapIconRegistrationLogic().getRegistrations();
    // Only the vehicle registers a minimap icon, of the type set on its order info; the crew
    // registers none.
    ASSERT_EQ(icons.size(), 1u);
    EXPECT_EQ(icons[0].entityId, vehicle.getId());
    EXPECT_EQ(icons[0].iconType, em5::MiniMapIconType::UNIT_VEHICLE);
    EXPECT_FALSE(icons[0].showOnlyWhenFar);

    const auto spawnMessages = messages(em5::Messages::EM5_SPAWN_UNIT);
    ASSERT_EQ(spawnMessages.size(), 1u);
    // With no seventh token the third filter is 556677; the next test shows a seventh token taking
    // its place.
    EXPECT_EQ(spawnMessages[0]->configuration.getFilters(),
              (std::vector<std::uint64_t>{vehicle.getId(), spawnPoint->getId(), 556677}));
    // The list holds only the vehicle, not the crew.
    EXPECT_EQ(list("fleet"), std::vector<std::uint64_t>{vehicle.getId()});
    EXPECT_TRUE(infoLines().empty());
}

TEST_F(SpawnPlayerVehicleTest, AMissingPlayerFallsBackToPlayerZero)
{
    // data is a numeric variable. Read as the seventh token, 12.9 becomes the filter 12, with the
    // fraction dropped.
    handler->SetNumericVariable("data", 12.9f);
    // Player 3 does not exist and -1 is no player, so both vehicles go to player 0.
    for (const std::string player : {"3", "-1"})
    {
        run(Tokens{"SpawnPlayerVehicle", "DLK", std::to_string(spawnPoint->getId()), "false", "no_list",
                   player, "data"});
        const qsf::Entity& vehicle = *host().getMainMap().getEntities().back();
        EXPECT_EQ(vehicle.getComponent<em5::CommandableComponent>()->getPlayerId(), 0u) << player;
    }
    // The crew flag is false, so the two runs make only their two vehicles. "no_list" makes no
    // list.
    EXPECT_EQ(spawned().size(), 2u) << "no crew";
    EXPECT_EQ(messages(em5::Messages::EM5_SPAWN_UNIT).back()->configuration.getFilters().back(), 12u);
    EXPECT_EQ(handler->entityLists.find("no_list"), nullptr);
}

TEST_F(SpawnPlayerVehicleTest, WithoutOrderInfoSpawnPointOrPlayerItStops)
{
    // No order info is named TLF, and Phantom's prefab is missing, so neither run makes anything
    // or logs anything.
    run(Tokens{"SpawnPlayerVehicle", "TLF", std::to_string(spawnPoint->getId())});
    run(Tokens{"SpawnPlayerVehicle", "Phantom", std::to_string(spawnPoint->getId())});
    EXPECT_TRUE(spawned().empty());
    EXPECT_TRUE(infoLines().empty());

    // Without a spawn point the vehicle is made but is no unit.
    run(Tokens{"SpawnPlayerVehicle", "DLK", "999", "true", "fleet"});
    ASSERT_EQ(spawned().size(), 1u);
    // Being no unit, the vehicle sends no spawn message, joins no list and logs no line.
    EXPECT_EQ(spawned()[0]->getComponent<em5::CommandableComponent>(), nullptr);
    EXPECT_TRUE(messages(em5::Messages::EM5_SPAWN_UNIT).empty());
    EXPECT_TRUE(list("fleet").empty());
    EXPECT_TRUE(infoLines().empty());

    // No player to own it: the host is never handed a missing one.
    game->getPlayerManager()->removeLocalPlayer();
    // Player 1 is asked for, and the fallback player 0 went with the local player, so the vehicle
    // is made without a unit and one info line names its id.
    run(Tokens{"SpawnPlayerVehicle", "DLK", std::to_string(spawnPoint->getId()), "true", "fleet", "1"});
    ASSERT_EQ(spawned().size(), 2u);
    EXPECT_EQ(spawned()[1]->getComponent<em5::CommandableComponent>(), nullptr);
    EXPECT_EQ(infoLines(),
              std::vector<std::string>{"SpawnPlayerVehicleEffect: there is neither a player 1 nor a "
                                       "player 0; the vehicle " +
                                       std::to_string(spawned()[1]->getId()) + " is no unit"});
    // Without a player manager the vehicle is still made, and no spawn message was sent at any
    // point in the test.
    game->setPlayerManagerPresent(false);
    run(Tokens{"SpawnPlayerVehicle", "DLK", std::to_string(spawnPoint->getId())});
    EXPECT_EQ(spawned().size(), 3u);
    EXPECT_TRUE(messages(em5::Messages::EM5_SPAWN_UNIT).empty());
}

// ---- RotateObject ----

TEST_F(PlacementEffectsTest, RotateObjectTurnsStaticUnitsAndAsksMovableOnesToTurn)
{
    // Turns are in radians here: 1.5707963 is about pi/2, a quarter turn about y when placed in
    // the second slot.
    qsf::Entity& still = placeEntity(0.0f);
    qsf::Entity& moving = placeEntity(0.0f);
    moving.createComponent<qsf::MovableComponent>();
    const std::string units = idText({&still, &moving});

    // A zero turn leaves the static unit at the identity.
    run(Tokens{"RotateObject", units, "0 0 0"});
    EXPECT_EQ(rotationOf(still), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));

    // The static unit takes each turn at once, and each run adds to its rotation. The movable unit
    // is not turned directly.
    run(Tokens{"RotateObject", units, "0 1.5707963 0"});
    run(Tokens{"RotateObject", std::to_string(still.getId()), "0 1.5707963 0"});
    // Two quarter turns about y take the forward axis (z) to -z.
    expectNear(rotationOf(still) * glm::vec3(0, 0, 1), glm::vec3(0, 0, -1), "static");

    const auto* movable = moving.getComponent<qsf::MovableComponent>();
    // The movable unit's own rotation is still the identity; it gets one quarter turn, z onto x,
    // as its target.
    EXPECT_EQ(rotationOf(moving), glm::quat(1.0f, 0.0f, 0.0f, 0.0f)) << "moves over time";
    ASSERT_TRUE(movable->getTargetRotation().has_value());
    expectNear(*movable->getTargetRotation() * glm::vec3(0, 0, 1), glm::vec3(1, 0, 0), "target");
    ASSERT_TRUE(movable->getAngularVelocity().has_value());
    // The angular velocity is built from five times the turn's angle, with a velocity time of 100
    // ms.
    const glm::quat expectedVelocity = qsf::EulerAngles::eulerToQuaternion(5.0f * 1.5707963f, 0.0f, 0.0f);
    EXPECT_NEAR(glm::dot(*movable->getAngularVelocity(), expectedVelocity), 1.0f, 1e-5f);
    EXPECT_EQ(movable->getAngularVelocityTime(), qsf::Time::fromMilliseconds(100));

    log().clear();
    // A two-part turn logs only the service line, with no effect line after it.
    run(Tokens{"RotateObject", "units", "1 2"});
    EXPECT_EQ(infoLines(), std::vector<std::string>{SERVICE_POSITION_MESSAGE + "2 parameters"});
    EXPECT_EQ(handler->entityLists.find("units"), nullptr) << "the list is not read";
}

// ---- SetEntityPositionToPositionUnderMouse ----

TEST_F(PlacementEffectsTest, PositionUnderMouseMovesUnitsFartherThanThePrecision)
{
    // Outside game mode the effect logs that there is no game window and moves nothing.
    run(Tokens{"SetEntityPositionToPositionUnderMouse", "units"});
    EXPECT_EQ(infoLines(),
              std::vector<std::string>{"SetEntityPositionToPositionUnderMouseEffect: there is no game "
                                       "window to point into"});

    host().setMode(qsf::HostMode::GAME);
    host().getInputSystem().getMouse().setPosition({120.7f, 45.2f});
    // The ray hit is keyed by whole pixels, so the mouse at 120.7, 45.2 meets the hit set at 120,
    // 45.
    host().getMainMap().getGeometry().setRayHit(120, 45, glm::vec3(10.0f, 99.0f, 0.0f));
    // The point under the mouse takes the ground height, 2, as its y instead of the hit's 99,
    // giving 10 2 0.
    host().getMainMap().getGeometry().setGroundHeight(2.0f);
    qsf::Entity& near = placeEntity(glm::vec3(10.0f, 2.0f, 3.0f));
    qsf::Entity& far = placeEntity(glm::vec3(10.0f, 2.0f, 5.0f));
    qsf::Entity& moving = placeEntity(glm::vec3(0.0f));
    moving.createComponent<qsf::MovableComponent>();
    handler->SetNumericVariable("precision", 4.0f);

    // Precision 4 comes from a numeric variable. near is 3 from the point and stays; far is 5 away
    // and moves. The movable unit, about 10.2 away, gets the point as its target position instead
    // of being moved.
    run(Tokens{"SetEntityPositionToPositionUnderMouse", idText({&near, &far, &moving}), "precision"});
    expectNear(positionOf(near), glm::vec3(10, 2, 3), "near");
    expectNear(positionOf(far), glm::vec3(10, 2, 0), "far");
    expectNear(positionOf(moving), glm::vec3(0.0f), "moving");
    ASSERT_TRUE(moving.getComponent<qsf::MovableComponent>()->getTargetPosition().has_value());
    expectNear(*moving.getComponent<qsf::MovableComponent>()->getTargetPosition(), glm::vec3(10, 2, 0),
               "target");
    EXPECT_EQ(qsf::RayMapQuery::getLastRequest().flags, 4u);

    // Over empty space the point is the origin at the ground height there.
    host().getInputSystem().getMouse().setPosition({1.0f, 1.0f});
    // With no precision token, far, which is 10 from the origin point, still moves.
    run(Tokens{"SetEntityPositionToPositionUnderMouse", std::to_string(far.getId())});
    expectNear(positionOf(far), glm::vec3(0, 2, 0), "empty space");
}

// ---- Links and names ----

TEST_F(PlacementEffectsTest, LinkEntityToParentLinksEveryChildButTheParent)
{
    // children includes the parent itself, so the effect must skip it.
    const qsf::Entity& parent = placeEntity(0.0f);
    qsf::Entity& child = placeEntity(1.0f);
    qsf::Entity& boned = placeEntity(2.0f);
    auto* bones = boned.createComponent<qsf::game::BoneToBoneLinkComponent>();
    const std::string children = idText({&child, &parent, &boned});

    // 999 is no entity, so nothing is linked.
    run(Tokens{"LinkEntityToParent", children, "999"});
    EXPECT_EQ(child.getComponent<qsf::LinkComponent>(), nullptr);

    // Only the first id of the parent text counts, so child links to parent rather than to itself.
    run(Tokens{"LinkEntityToParent", children,
               std::to_string(parent.getId()) + " " + std::to_string(child.getId())});
    EXPECT_EQ(child.getComponent<qsf::LinkComponent>()->getParentId(), parent.getId());
    EXPECT_EQ(child.getComponent<qsf::LinkComponent>()->getParentLinkType(), 0u);
    EXPECT_EQ(boned.getComponent<qsf::LinkComponent>()->getParentId(), parent.getId());
    // The parent gets a LinkComponent with no parent of its own. It holds its child links in the
    // order the children were listed.
    EXPECT_EQ(parent.getComponent<qsf::LinkComponent>()->getParentId(), qsf::Prototype::UNINITIALIZED_ID);
    EXPECT_EQ(parent.getComponent<qsf::LinkComponent>()->getChildLinks(),
              (std::vector<std::uint64_t>{child.getId(), boned.getId()}));
    // Linking boned shuts its bone-to-bone link down and starts it again, once each.
    EXPECT_EQ(bones->getShutdownCount(), 1u);
    EXPECT_EQ(bones->getStartupCount(), 1u);

    // Unlinking with the same text clears each child's parent and empties the parent's child
    // links.
    run(Tokens{"UnlinkFromParent", children});
    EXPECT_EQ(child.getComponent<qsf::LinkComponent>()->getParentId(), qsf::Prototype::UNINITIALIZED_ID);
    EXPECT_TRUE(parent.getComponent<qsf::LinkComponent>()->getChildLinks().empty());
}

TEST_F(PlacementEffectsTest, SetNameRenamesUnitsWithMetadataAndTellsTheGame)
{
    const qsf::Entity& first = placeEntity(0.0f);
    const qsf::Entity& second = placeEntity(0.0f);
    handler->SetStringVariable("name", "Engine 7");

    // svar(name reads the whole name from the string variable, so both units take "Engine 7".
    run(Tokens{"SetName", idText({&first, &second}), "svar(name"});
    EXPECT_EQ(first.getComponent<qsf::MetadataComponent>()->getName(), "Engine 7");
    EXPECT_EQ(second.getComponent<qsf::MetadataComponent>()->getName(), "Engine 7");
    // Without a name token, the default no_list is written as the name.
    run(Tokens{"SetName", std::to_string(first.getId())});
    EXPECT_EQ(first.getComponent<qsf::MetadataComponent>()->getName(), "no_list");
    run(Tokens{"SetName"});
    // Each of the three runs sends one selection-change message, including the bare run.
    EXPECT_EQ(messages(em5::Messages::EM5_CHANGE_SELECTION).size(), 3u);
}

// The largest string as the name of many units: the units past the update's text keep their
// names, told once, and the next update names them.
TEST_F(PlacementEffectsTest, SetNameOfManyUnitsStopsAtTheTextOneUpdateWrites)
{
    // most is the longest text a string variable holds. named is how many copies fit into one
    // update's text, by integer division; for example, 10 bytes and 4-byte names give 2.
    const std::string most(script::ScenarioHandler::MAX_STRING_VARIABLE_LENGTH, 'n');
    const std::size_t named = script::UpdateBudget::MAX_TEXT_BYTES / most.size();
    handler->SetStringVariable("B", most);
    std::vector<const qsf::Entity*> units;
    // Three more units than fit are placed, so the last three must wait for the next update.
    for (std::size_t made = 0; made < named + 3; ++made)
    {
        units.push_back(&placeEntity(0.0f));
    }
    const auto nameOf = [](const qsf::Entity* unit)
    { return unit->getComponent<qsf::MetadataComponent>()->getName(); };
    // Starting an update resets what has been spent before the first SetName runs.
    script::UpdateBudget::get().startUpdate();

    run(Tokens{"SetName", idText(units), "svar(B"});
    for (std::size_t index = 0; index < units.size(); ++index)
    {
        EXPECT_EQ(nameOf(units[index]) == most, index < named) << index;
    }
    // A single error line reports the effect and the size of the refused text, not one line per
    // unit left unnamed.
    EXPECT_EQ(logTextsAt(qsf::LOG_ERROR),
              std::vector<std::string>{effects_testing::textSpent("SetName", most.size())});

    log().clear();
    // A fresh update brings a full budget, so the last unit is named without an error.
    script::UpdateBudget::get().startUpdate();
    run(Tokens{"SetName", idText({units.back()}), "svar(B"});
    EXPECT_EQ(nameOf(units.back()), most);
    EXPECT_TRUE(logTextsAt(qsf::LOG_ERROR).empty());
}

// ---- What scripts hold over a game ----

// Past the most entities the scripts hold, SpawnObject makes nothing, with one error an update; once
// some they made go (destroyed, or with the map they stood on) or a new game starts, it makes again.
// What the map holds of its own never counts.
TEST_F(PlacementEffectsTest, ScriptsHoldAtMostSoManyEntitiesOfAGame)
{
    host().getPrefabManager().addPrefab("demo/prefab/cone", {});
    qsf::Map& map = host().getMainMap();
    script::UpdateBudget& budget = script::UpdateBudget::get();
    std::vector<std::uint64_t> held;
    // Places MAX_LIVE_ENTITIES entities and reports each through madeEntity, so all of them count
    // as made by the scripts.
    const auto holdTheMost = [&]
    {
        held.clear();
        for (std::size_t made = 0; made < script::FillLimit::MAX_LIVE_ENTITIES; ++made)
        {
            held.push_back(placeEntity(0.0f).getId());
            budget.madeEntity(held.back());
        }
    };
    // Placed first and never reported, this entity counts as the map's own.
    const std::uint64_t mapsOwn = placeEntity(0.0f).getId();
    holdTheMost();
    const Tokens make{"SpawnObject", "demo/prefab/cone", "cones"};
    const std::vector<std::string> refused{effects_testing::entitiesHeld("SpawnObject")};
    struct Update
    {
        std::string name;
        std::function<void()> before;
        bool made;
    };
    // The updates run in order and share state. After one of the scripts' entities goes, the new
    // cone fills the freed place, so "full again" is refused.
    const std::vector<Update> updates{
        {"full", [] {}, false},
        {"one of the map's own went", [&] { map.destroyEntityById(mapsOwn); }, false},
        {"one the scripts made went", [&] { map.destroyEntityById(held.front()); }, true},
        {"full again", [] {}, false},
        {"the map was left", [&] { map.clear(); }, true},
        {"a new game",
         [&]
         {
             // Filling the count again before startGame shows that a new game forgets the held
             // count; the count did not fall on its own.
             holdTheMost();
             budget.startGame();
         },
         true},
    };
    for (const Update& update : updates)
    {
        SCOPED_TRACE(update.name);
        log().clear();
        // Each update restarts the budget, so each refusal logs its own single error.
        budget.startUpdate();
        update.before();
        // The count is taken after before() runs, so destroyed or cleared entities do not skew the
        // comparison.
        const std::size_t before = map.getEntityCount();
        run(make);
        EXPECT_EQ(map.getEntityCount(), before + (update.made ? 1 : 0));
        EXPECT_EQ(logTextsAt(qsf::LOG_ERROR), update.made ? std::vector<std::string>{} : refused);
    }
}

} // namespace
