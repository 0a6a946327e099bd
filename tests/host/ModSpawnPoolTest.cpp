#include "testing/HostFixture.h"

#include "em5/game/Game.h"
#include "em5/mod/ModFolders.h"
#include "em5/plugin/Plugin.h"
#include "em5/spawn/SpawnPoolManager.h"
#include "qsf/base/StringHash.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace
{

using Names = std::vector<std::string>;

// Mods whose pool files add to one pool, names repeated within and across files.
class ModSpawnPoolTest : public host::testing::HostFixture
{
protected:
    ModSpawnPoolTest()
    {
        writeModFile("a", "prefabs/p.json", R"({"LocalAssetName": "a/p"})");
        writeModFile("a", "prefabs/q.json", R"({"LocalAssetName": "a/q"})");
        writeModFile("a", "spawnpools/1.json",
                     R"({"SpawnPool": "SPAWNPOOL_DEFAULT_PERSON", "Prefabs": ["a/p", "a/q", "a/p", "a/p"]})");
        writeModFile("a", "spawnpools/2.json",
                     R"({"SpawnPool": "SPAWNPOOL_DEFAULT_PERSON", "Prefabs": ["a/q", "a/q"]})");
        writeModFile("b", "spawnpools/3.json",
                     R"({"SpawnPool": "SPAWNPOOL_DEFAULT_PERSON", "Prefabs": ["a/q", "b/p"]})");
        // A prefab of a later mod counts for the pools of the mods before it.
        writeModFile("b", "prefabs/p.json", R"({"LocalAssetName": "b/p"})");
    }

    std::filesystem::path mods() { return temporaryFolder() / "mods"; }

    void writeModFile(const std::string& mod, const std::string& path, const std::string& content)
    {
        const std::filesystem::path file = mods() / mod / path;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << content;
    }

    const em5::SpawnPoolManager& modPools()
    {
        return em5::Plugin::getInstance()->getModSystem().getSpawnPools();
    }
};

TEST_F(ModSpawnPoolTest, PoolsKeepEveryNameInFileOrderAndAGameChangesOnlyItsOwn)
{
    std::string error;
    ASSERT_TRUE(em5::mountModsFolder(mods(), error)) << error;
    host().setMode(qsf::HostMode::GAME);
    em5::SpawnPoolManager& gamePools = em5::Game::getInstance()->getSimulation().getSpawnPoolManager();

    const Names persons{"a/p", "a/q", "a/p", "a/p", "a/q", "a/q", "a/q", "b/p"};
    EXPECT_EQ(gamePools.getSpawnPool(em5::assets::SPAWNPOOL_DEFAULT_PERSON), persons);
    EXPECT_TRUE(gamePools.getSpawnPool(qsf::StringHash("no_pool")).empty());

    // The game shares the mods' names until it changes a pool.
    gamePools.addToSpawnPool(em5::assets::SPAWNPOOL_DEFAULT_PERSON, {"x/y"});
    EXPECT_EQ(gamePools.getSpawnPool(em5::assets::SPAWNPOOL_DEFAULT_PERSON).back(), "x/y");
    EXPECT_EQ(modPools().getSpawnPool(em5::assets::SPAWNPOOL_DEFAULT_PERSON), persons);
    host().setMode(qsf::HostMode::GAME);
    EXPECT_EQ(em5::Game::getInstance()->getSimulation().getSpawnPoolManager().getSpawnPool(
                  em5::assets::SPAWNPOOL_DEFAULT_PERSON),
              persons);
}

// Names already found are not looked up again; the first one missing is named with its own file,
// though an earlier file added to the same pool.
TEST_F(ModSpawnPoolTest, TheFirstMissingPrefabIsNamedWithTheFileThatListsIt)
{
    writeModFile(
        "b", "spawnpools/3.json",
        R"({"SpawnPool": "SPAWNPOOL_DEFAULT_PERSON", "Prefabs": ["a/p", "a/q", "b/none", "b/gone"]})");
    std::string error;
    EXPECT_FALSE(em5::mountModsFolder(mods(), error));
    EXPECT_EQ(error, "spawn pool " + (mods() / "b" / "spawnpools" / "3.json").string() +
                         " names the prefab b/none that no mounted mod has");
}

} // namespace
