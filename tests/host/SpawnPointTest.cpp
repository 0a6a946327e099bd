#include "testing/HostFixture.h"

#include "em5/component/UnitSpawnPointComponent.h"
#include "em5/game/Game.h"
#include "em5/map/MapHelper.h"
#include "em5/message/Messages.h"
#include "em5/spawn/SpawnPoolManager.h"
#include "qsf/map/Entity.h"
#include "qsf/math/Transform.h"
#include "qsf/message/MessageProxy.h"
#include "shown/ShownEvents.h"

#include <cstdint>
#include <functional>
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

// Only the entity made through the map helper right after a draw, from the name drawn, shows as
// spawned: the next entity made spends the draw, and so do a draw from an empty pool and a new game.
TEST_F(SpawnPointTest, OnlyTheEntityMadeRightAfterADrawFromItsNameShowsAsSpawned)
{
    host().setMode(qsf::HostMode::GAME);
    const std::string person = "em5/prefab/person/civil_man";
    const std::string crate = "em5/prefab/crate";
    host().getPrefabManager().addPrefab(person, {"qsf::TransformComponent"});
    host().getPrefabManager().addPrefab(crate, {"qsf::TransformComponent"});
    const auto pools = [] { return &em5::Game::getInstance()->getSimulation().getSpawnPoolManager(); };
    const auto draw = [&](std::vector<std::string> pool)
    {
        pools()->setSpawnPool(em5::assets::SPAWNPOOL_DEFAULT_PERSON, std::move(pool));
        pools()->getRandomNameFromSpawnPool(em5::assets::SPAWNPOOL_DEFAULT_PERSON);
    };
    const auto make = [this](const std::string& prefab)
    {
        return em5::MapHelper(host().getMainMap())
            .createObjectByLocalPrefabAssetId(qsf::StringHash(prefab), true);
    };
    struct Case
    {
        const char* what;
        std::function<void()> before; // what happens between the draw of the person and its making
        bool spawned;
    };
    const Case cases[] = {
        {"made at once", [] {}, true},
        {"another prefab made first", [&] { make(crate); }, false},
        {"the person's prefab missing first", [&] { make("em5/prefab/none"); }, false},
        {"an empty pool drawn from", [&] { draw({}); }, false},
        {"a new game", [this] { host().startNewGame(); }, false},
    };
    for (const Case& testCase : cases)
    {
        SCOPED_TRACE(testCase.what);
        draw({person});
        testCase.before();
        host().getShownEvents().clear();
        const qsf::Entity* made = make(person);
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(host().getShownEvents().getLines(),
                  testCase.spawned
                      ? std::vector<std::string>{"[SPAWN] entity " + std::to_string(made->getId()) +
                                                 " from " + person}
                      : std::vector<std::string>{});
        // Spent by its making.
        host().getShownEvents().clear();
        make(person);
        EXPECT_TRUE(host().getShownEvents().getLines().empty());
    }
}

} // namespace
