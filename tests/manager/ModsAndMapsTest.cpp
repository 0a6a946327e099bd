#include "manager/ManagerFixture.h"

#include "component/OpenHouseComponent.h"

#include "em5/mod/ModFolders.h"
#include "em5/plugin/Plugin.h"
#include "qsf/asset/Asset.h"
#include "qsf/asset/AssetProxy.h"
#include "qsf/component/MetadataComponent.h"
#include "qsf/map/MapFile.h"

#include <fstream>
#include <string>
#include <vector>

namespace
{

class ModsAndMapsTest : public manager_testing::ManagerFixture
{
protected:
    const em5::ModSystem::ModMap& mods() { return em5::Plugin::getInstance()->getModSystem().getMods(); }

    bool mountFails(std::string& error) { return !em5::mountModsFolder(modsFolder(), error); }

    bool loadMap(const std::string& localAssetName, std::string& error)
    {
        return qsf::mapfile::loadAsset(localAssetName, host().getMainMap(), error);
    }
};

TEST_F(ModsAndMapsTest, MountsEveryFolderInNameOrderWithItsSettingsAndMaps)
{
    writeModFile("zeta", "readme.txt", "");
    writeModFile("alpha", "mod.json", R"({"Enabled": false})");
    writeModFile("alpha", "maps/harbour.json", R"({"LocalAssetName": "alpha/map/harbour"})");
    writeModFile("alpha", "maps/notes.txt", "not a map");
    writeModFile("mid", "mod.json", R"({"Mounted": false})");
    writeModFile("mid", "maps/hidden.json", R"({"LocalAssetName": "mid/map/hidden"})");
    writeModFile("zeta", "maps/b.json", R"({"LocalAssetName": "zeta/map/b"})");
    writeModFile("zeta", "maps/a.json", R"({"LocalAssetName": "zeta/map/a"})");
    std::ofstream(modsFolder() / "loose.txt") << "a file beside the mods is no mod";
    mount();

    ASSERT_EQ(mods().size(), 3u);
    const em5::Mod& alpha = mods().at(1);
    EXPECT_EQ(alpha.getProjectName(), "alpha");
    EXPECT_EQ(alpha.getProjectFolder(), modFolder("alpha").string());
    EXPECT_TRUE(alpha.isMounted());
    EXPECT_FALSE(alpha.isEnabled());
    EXPECT_FALSE(mods().at(2).isMounted());
    EXPECT_TRUE(mods().at(2).isEnabled());
    EXPECT_EQ(mods().at(3).getProjectName(), "zeta");
    EXPECT_TRUE(mods().at(3).isMounted() && mods().at(3).isEnabled());

    // The maps of mounted mods, numbered in mount order.
    std::vector<std::pair<std::string, std::uint64_t>> assets;
    for (const qsf::Asset& asset : host().getAssetManager().getAssets())
    {
        assets.emplace_back(asset.getLocalAssetName(), asset.getGlobalAssetId());
    }
    EXPECT_EQ(assets, (std::vector<std::pair<std::string, std::uint64_t>>{
                          {"alpha/map/harbour", 1}, {"zeta/map/a", 2}, {"zeta/map/b", 3}}));
    EXPECT_EQ(qsf::AssetProxy(qsf::StringHash("zeta/map/b").getHash()).getAsset()->getGlobalAssetId(), 3u);
    EXPECT_EQ(qsf::AssetProxy("mid/map/hidden").getAsset(), nullptr);
}

TEST_F(ModsAndMapsTest, RefusesBadSettingsAndBadMapsWithAClearMessage)
{
    struct Case
    {
        std::string file;
        std::string content;
        std::string message;
    };
    const Case cases[] = {
        {"mod.json", R"({"Enabled": "no"})", "\"Enabled\" must be true or false, not \"no\""},
        {"mod.json", "{", "mod settings cannot be read: "},
        {"maps/m.json", R"({"Entities": []})", "has no \"LocalAssetName\""},
        {"maps/m.json", "[", "cannot be read: "},
    };
    for (const Case& testCase : cases)
    {
        SCOPED_TRACE(testCase.content);
        std::filesystem::remove_all(modsFolder());
        writeModFile("demo", testCase.file, testCase.content);
        std::string error;
        ASSERT_TRUE(mountFails(error));
        EXPECT_NE(error.find(testCase.message), std::string::npos) << error;
    }
    std::string error;
    EXPECT_FALSE(em5::mountModsFolder(temporaryFolder() / "nowhere", error));
    EXPECT_NE(error.find("does not exist"), std::string::npos) << error;
}

TEST_F(ModsAndMapsTest, LoadsAMapWithItsEntitiesComponentsAndPropertiesAndItsAssetId)
{
    script::OpenHouseComponent::declareCampClass();
    writeModFile("demo", "maps/harbour.json", R"({
        "LocalAssetName": "demo/map/harbour",
        "Entities": [
            {"Id": 7},
            {"Components": {"script::OpenHouseComponent": {"OH Door": 7}, "qsf::TransformComponent": {}}}
        ]})");
    mount();
    std::string error;
    ASSERT_TRUE(loadMap("demo/map/harbour", error)) << error;

    const qsf::Map& map = host().getMainMap();
    EXPECT_EQ(map.getGlobalAssetId(), 1u);
    ASSERT_EQ(map.getEntityCount(), 2u);
    const qsf::Entity* house = map.getEntities()[1];
    EXPECT_NE(map.getEntityById(7), nullptr);
    EXPECT_NE(house->getComponent<qsf::MetadataComponent>(), nullptr);
    const auto* openHouse = house->getComponent<script::OpenHouseComponent>();
    ASSERT_NE(openHouse, nullptr);
    EXPECT_EQ(openHouse->doorEntityId, 7u);
}

TEST_F(ModsAndMapsTest, RefusesAMapWhoseEntitiesCannotBeMadeAndLeavesTheMapEmpty)
{
    script::OpenHouseComponent::declareCampClass();
    struct Case
    {
        std::string entities;
        std::string message;
    };
    const Case cases[] = {
        {R"([{"Id": "x"}])", "entity 1 has an id that is not a number: x"},
        {R"([{"Id": 3}, {"Id": 3}])", "entity 2 has an id that is taken or invalid: 3"},
        {R"([{"Components": {"nope::Component": {}}}])",
         "entity 1 names a component class that is not declared: nope::Component"},
        {R"([{"Components": {"script::OpenHouseComponent": {"Colour": "red"}}}])",
         "entity 1: property Colour of script::OpenHouseComponent cannot be set to \"red\""},
        {R"([{"Components": {"script::OpenHouseComponent": {"OH Door": "door"}}}])",
         "entity 1: property OH Door of script::OpenHouseComponent cannot be set to \"door\""},
    };
    for (const Case& testCase : cases)
    {
        SCOPED_TRACE(testCase.entities);
        writeModFile("demo", "maps/harbour.json",
                     R"({"LocalAssetName": "demo/map/harbour", "Entities": )" + testCase.entities + "}");
        mount();
        std::string error;
        EXPECT_FALSE(loadMap("demo/map/harbour", error));
        EXPECT_NE(error.find(testCase.message), std::string::npos) << error;
        EXPECT_EQ(host().getMainMap().getEntityCount(), 0u);
        EXPECT_EQ(host().getMainMap().getGlobalAssetId(), qsf::Asset::UNINITIALIZED_GLOBAL_ASSET_ID);
    }
    std::string error;
    EXPECT_FALSE(loadMap("demo/map/elsewhere", error));
    EXPECT_EQ(error, "no mounted mod has the map demo/map/elsewhere");
}

} // namespace
