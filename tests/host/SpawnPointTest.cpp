#include "testing/HostFixture.h"

#include "em5/component/UnitSpawnPointComponent.h"
#include "em5/game/Game.h"
#include "em5/message/Messages.h"
#include "em5/spawn/SpawnPoolManager.h"
#include "qsf/map/Entity.h"
#include "qsf/math/Transform.h"
#include "qsf/message/MessageProxy.h"

#include <cstdint>
#include <string>
#include <vector>

namespace
{

using SpawnPointTest = host::testing::HostFixture;

// Whoever waits for spawned units hears of each spawn with the new entity's id, as in the game.
TEST_F(SpawnPointTest, ASpawnIsAnnouncedWithTheSpawnedEntitysId)
{
    host().setMode(qsf::HostMode::GAME);
    const std::string prefab = "em5/prefab/person/civil_man";
    host().getPrefabManager().addPrefab(prefab, {"qsf::TransformComponent"});
    em5::SpawnPoolManager& pools = em5::Game::getInstance()->getSimulation().getSpawnPoolManager();
    pools.setSpawnPool(em5::assets::SPAWNPOOL_DEFAULT_PERSON, {prefab});
    std::vector<std::uint64_t> announced;
    qsf::MessageProxy proxy;
    proxy.registerAt(qsf::MessageConfiguration(em5::Messages::EM5_SPAWN_ENTITY),
                     [&announced](const qsf::MessageParameters& parameters)
                     { announced.push_back(parameters.getFilter(1)); });

    const auto spawn = [this]
    {
        return em5::SpawnPointComponent::spawnRandomAt(qsf::Transform{}, host().getMainMap(),
                                                       em5::assets::SPAWNPOOL_DEFAULT_PERSON, false);
    };
    const qsf::Entity* person = spawn();
    ASSERT_NE(person, nullptr);
    EXPECT_EQ(announced, std::vector<std::uint64_t>{person->getId()});

    // Nothing spawned, nothing announced.
    pools.setSpawnPool(em5::assets::SPAWNPOOL_DEFAULT_PERSON, {});
    EXPECT_EQ(spawn(), nullptr);
    EXPECT_EQ(announced.size(), 1u);
}

} // namespace
