/*
 * Tests spawning a person from the default person pool and finding or deleting game logics by type
 * id, both against the host fixture's main map. The spawn helper wraps
 * SpawnPointComponent::spawnRandomAt, so each spawn case differs only in the host mode or game
 * flag set before it. The logic test creates its own entity and GameLogicComponent and needs no
 * game mode.
 */
#include "testing/HostFixture.h"

#include "em5/component/UnitSpawnPointComponent.h"
#include "em5/game/EntityHelper.h"
#include "em5/game/Game.h"
#include "em5/health/HealthComponent.h"
#include "em5/logic/GangsterLogic.h"
#include "em5/spawn/SpawnPools.h"
#include "qsf/component/TransformComponent.h"
#include "qsf/logic/gamelogic/GameLogicComponent.h"
#include "qsf/map/Map.h"
#include "qsf/math/Transform.h"

namespace
{

class PersonsAndGameLogicTest : public host::testing::HostFixture
{
protected:
    // Returns null when no person is spawned; the first test relies on that both before game mode
    // and after spawning is switched off.
    qsf::Entity* spawn(const qsf::Transform& transform)
    {
        return em5::SpawnPointComponent::spawnRandomAt(transform, host().getMainMap(),
                                                       em5::assets::SPAWNPOOL_DEFAULT_PERSON, false);
    }
};

TEST_F(PersonsAndGameLogicTest, ASpawnedPersonIsACivilianWithHealthAtTheTransformWhileTheGameRuns)
{
    // glm takes w first, so w 0 and z 1 is a half turn about z; a rotation left at identity would
    // fail the check below.
    const qsf::Transform transform(glm::vec3(1.0f, 2.0f, 3.0f), glm::quat(0.0f, 0.0f, 1.0f, 0.0f));
    // Before the host is in game mode no person is spawned.
    EXPECT_EQ(spawn(transform), nullptr);

    host().setMode(qsf::HostMode::GAME);
    qsf::Entity* person = spawn(transform);
    ASSERT_NE(person, nullptr);
    EXPECT_EQ(person->getComponent<qsf::TransformComponent>()->getPosition(), transform.getPosition());
    EXPECT_EQ(person->getComponent<qsf::TransformComponent>()->getRotation(), transform.getRotation());
    EXPECT_NE(person->getComponent<em5::HealthComponent>(), nullptr);
    EXPECT_TRUE(em5::EntityHelper(*person).isCivilPersonInValidState());
    // The event line writes the position as 1 2 3, the transform's coordinates without decimals.
    EXPECT_EQ(host().getShownEvents().getLines().back(),
              "[PERSON] entity " + std::to_string(person->getId()) + ": spawned at 1 2 3");

    // Clearing the game's flag refuses spawning again even while the game runs.
    em5::Game::getInstance()->setCanSpawnPersons(false);
    EXPECT_EQ(spawn(transform), nullptr);
}

TEST_F(PersonsAndGameLogicTest, LogicsAreFoundAndDeletedByTheirOwnOrTheirBasesTypeId)
{
    auto* logics = host().getMainMap().createEntity().createComponent<qsf::GameLogicComponent>();
    // The second logic is created from the hash of a name alone, and the test expects it to be
    // created and found by that hash.
    qsf::GameLogic* arsonist = logics->createGameLogicByTypeId(em5::GangsterArsonist::GAMELOGIC_TYPE_ID);
    qsf::GameLogic* named = logics->createGameLogicByTypeId(qsf::StringHash("em5::SomeoneElsesLogic"));

    EXPECT_NE(dynamic_cast<em5::GangsterArsonist*>(arsonist), nullptr);
    // A lookup by the base class's id finds the derived arsonist.
    EXPECT_EQ(logics->getGameLogicByTypeId(em5::GangsterBaseLogic::GAMELOGIC_TYPE_ID), arsonist);
    EXPECT_EQ(logics->getGameLogicByTypeId(qsf::StringHash("em5::SomeoneElsesLogic")), named);
    EXPECT_EQ(logics->getGameLogicByTypeId(qsf::StringHash("em5::Nobody")), nullptr);

    // Deleting by the base id removes the arsonist but leaves the logic of the other id.
    logics->deleteGameLogicsByTypeId(em5::GangsterBaseLogic::GAMELOGIC_TYPE_ID);
    EXPECT_FALSE(logics->hasGameLogicByTypeId(em5::GangsterArsonist::GAMELOGIC_TYPE_ID));
    EXPECT_TRUE(logics->hasGameLogicByTypeId(qsf::StringHash("em5::SomeoneElsesLogic")));
}

} // namespace
