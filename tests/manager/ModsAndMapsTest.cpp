/*
 * Tests mounting a folder of mods. They cover the order of mods and their settings, map and prefab
 * registration, spawn and event pools, and the exact refusal text for malformed JSON, special
 * files and name or hash clashes within a mod. They also cover how a later mod, or one mounted
 * afterwards from a script, takes over a name, and how a map asset is loaded into the host's main
 * map. Each test writes files into the fixture's mods folder, mounts them, and then inspects the
 * plugin's mod system, the asset and prefab managers, the main map or the logged warnings and
 * errors. Tests that loop over cases clear the folder before each case, so every mount sees only
 * that case's files.
 */
#include "manager/ManagerFixture.h"

#include "component/OpenHouseComponent.h"

#include "em5/game/Game.h"
#include "em5/mod/ModFolders.h"
#include "em5/plugin/Plugin.h"
#include "qsf/asset/Asset.h"
#include "qsf/asset/AssetProxy.h"
#include "qsf/asset/PrefabManager.h"
#include "qsf/asset/ProjectManager.h"
#include "qsf/component/MetadataComponent.h"
#include "qsf/component/TransformComponent.h"
#include "qsf/map/Map.h"
#include "qsf/map/MapFile.h"
#include "qsf/math/EulerAngles.h"
#include "testing/NonRegularFiles.h"

#include <glm/gtc/constants.hpp>

#include <cstdint>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace
{

class ModsAndMapsTest : public manager_testing::ManagerFixture
{
protected:
    // The mods are keyed by number. The tests read keys 1 to 3 as the mod folders in name order.
    const em5::ModSystem::ModMap& mods() { return em5::Plugin::getInstance()->getModSystem().getMods(); }

    // This calls the mount directly rather than through the fixture's mount, which would fail the
    // test on a refusal. The error text is returned for the test to check.
    bool mountFails(std::string& error) { return !em5::mountModsFolder(modsFolder(), error); }

    bool loadMap(const std::string& localAssetName, std::string& error)
    {
        // This builds the named map asset into the host's main map and returns false, with a
        // message, when it is refused.
        return qsf::mapfile::loadAsset(localAssetName, host().getMainMap(), error);
    }
};

TEST_F(ModsAndMapsTest, MountsEveryFolderInNameOrderWithItsSettingsAndMaps)
{
    // The files are written out of name order, so the numbering shows that mods and maps are
    // ordered by name, not by when they were created.
    writeModFile("zeta", "readme.txt", "");
    writeModFile("alpha", "mod.json", R"({"Enabled": false})");
    writeModFile("alpha", "maps/harbour.json", R"({"LocalAssetName": "alpha/map/harbour"})");
    // A non-JSON file in the maps folder registers no asset, as the asset list below shows.
    writeModFile("alpha", "maps/notes.txt", "not a map");
    writeModFile("mid", "mod.json", R"({"Mounted": false})");
    writeModFile("mid", "maps/hidden.json", R"({"LocalAssetName": "mid/map/hidden"})");
    writeModFile("zeta", "maps/b.json", R"({"LocalAssetName": "zeta/map/b"})");
    writeModFile("zeta", "maps/a.json", R"({"LocalAssetName": "zeta/map/a"})");
    // A plain file at the top of the mods folder is no mod, which leaves three mods: alpha, mid
    // and zeta.
    std::ofstream(modsFolder() / "loose.txt") << "a file beside the mods is no mod";
    mount();

    ASSERT_EQ(mods().size(), 3u);
    const em5::Mod& alpha = mods().at(1);
    EXPECT_EQ(alpha.getProjectName(), "alpha");
    EXPECT_EQ(alpha.getProjectFolder(), modFolder("alpha").string());
    EXPECT_TRUE(alpha.isMounted());
    EXPECT_FALSE(alpha.isEnabled());
    // The mod mid sets only "Mounted": false, so "Enabled" keeps its default of true.
    EXPECT_FALSE(mods().at(2).isMounted());
    EXPECT_TRUE(mods().at(2).isEnabled());
    EXPECT_EQ(mods().at(3).getProjectName(), "zeta");
    EXPECT_TRUE(mods().at(3).isMounted() && mods().at(3).isEnabled());

    // The game's own animations, then the maps of mounted mods, numbered in mount order.
    std::vector<std::pair<std::string, std::uint64_t>> assets;
    for (const qsf::Asset& asset : host().getAssetManager().getAssets())
    {
        assets.emplace_back(asset.getLocalAssetName(), asset.getGlobalAssetId());
    }
    // The two animations keep their name hash as their id. Map ids are counted from 1 over mounted
    // mods, in folder order and then file name order: harbour gets 1, zeta's a.json 2 and b.json
    // 3. The map of the unmounted mod mid gets none.
    EXPECT_EQ(assets,
              (std::vector<std::pair<std::string, std::uint64_t>>{
                  {"em5/skeleton/default/male_cheer", qsf::StringHash("em5/skeleton/default/male_cheer")},
                  {"em5/animation/person/wave_help_from_window",
                   qsf::StringHash("em5/animation/person/wave_help_from_window")},
                  {"alpha/map/harbour", 1},
                  {"zeta/map/a", 2},
                  {"zeta/map/b", 3}}));
    // A lookup by the hash of the local name finds the map, whose global id is still the counted 3
    // and not that hash.
    EXPECT_EQ(qsf::AssetProxy(qsf::StringHash("zeta/map/b").getHash()).getAsset()->getGlobalAssetId(), 3u);
    // A map of an unmounted mod is not registered as an asset.
    EXPECT_EQ(qsf::AssetProxy("mid/map/hidden").getAsset(), nullptr);
}

TEST_F(ModsAndMapsTest, RefusesBadSettingsAndBadMapsWithAClearMessage)
{
    struct Case
    {
        std::string file;
        std::string content;
        std::string message;
        // Another file of the mod, where the refusal needs one.
        std::string otherFile = {};
        std::string otherContent = {};
    };
    // Each message only has to occur somewhere in the error, so a case may give just its stable
    // tail. Cases ending in "cannot be read: " leave out the parser's detail.
    const Case cases[] = {
        {"mod.json", R"({"Enabled": "no"})", "\"Enabled\" must be true or false, not \"no\""},
        {"mod.json", "{", "mod settings cannot be read: "},
        // A key given twice would be decided by its order, a misspelt one passed over.
        {"mod.json", R"({"Mounted": true, "Mounted": false})", "mod.json has the key \"Mounted\" twice"},
        {"mod.json", R"({"Mountd": false})",
         "mod.json has an unknown key \"Mountd\" (known: Mounted, Enabled)"},
        // Anything but an object would read as no settings, a list's items as unnamed keys.
        {"mod.json", "true", "mod.json must be an object, not true or false"},
        {"mod.json", "5", "mod.json must be an object, not a number"},
        {"mod.json", R"("x")", "mod.json must be an object, not a text"},
        {"mod.json", R"("")", "mod.json must be an object, not a text"},
        {"mod.json", "null", "mod.json must be an object, not null"},
        {"mod.json", "[]", "mod.json must be an object, not a list"},
        {"mod.json", R"([{"Mounted": false}])", "mod.json must be an object, not a list"},
        {"mod.json", R"({"Mounted": []})", "\"Mounted\" must be true or false, not a list"},
        {"mod.json", R"({"Mounted": {}})", "\"Mounted\" must be true or false, not an object"},
        {"mod.json", R"({"Mounted": null})", "\"Mounted\" must be true or false, not null"},
        {"mod.json", R"({"Enabled": 1})", "\"Enabled\" must be true or false, not 1"},
        {"maps/m.json", R"({"Entities": []})", "has no \"LocalAssetName\""},
        // A file that is no object has no "LocalAssetName" to look for.
        {"maps/m.json", R"([{"LocalAssetName": "d/m"}])",
         "map " + modFolder("demo").string() + "/maps/m.json must be an object, not a list"},
        {"maps/m.json", "5", "m.json must be an object, not a number"},
        {"maps/m.json", R"("d/m")", "m.json must be an object, not a text"},
        {"maps/m.json", "true", "m.json must be an object, not true or false"},
        {"maps/m.json", "null", "m.json must be an object, not null"},
        {"prefabs/p.json", R"(["qsf::TransformComponent"])",
         "prefab " + modFolder("demo").string() + "/prefabs/p.json must be an object, not a list"},
        {"eventpools/e.json", R"("d/e")",
         "event pool " + modFolder("demo").string() + "/eventpools/e.json must be an object, not a text"},
        {"spawnpools/s.json", "null",
         "spawn pool " + modFolder("demo").string() + "/spawnpools/s.json must be an object, not null"},
        {"maps/m.json", "[", "cannot be read: "},
        // A name that is not a text would be taken as written, or as missing.
        {"maps/m.json", R"({"LocalAssetName": 5})", "m.json has a \"LocalAssetName\" that is not a text: 5"},
        {"maps/m.json", R"({"LocalAssetName": true})",
         "m.json has a \"LocalAssetName\" that is not a text: true"},
        {"maps/m.json", R"({"LocalAssetName": null})",
         "m.json has a \"LocalAssetName\" that is not a text: null"},
        {"maps/m.json", R"({"LocalAssetName": ["d/m"]})",
         "m.json has a \"LocalAssetName\" that is not a text: a list"},
        {"maps/m.json", R"({"LocalAssetName": ""})", "m.json has no \"LocalAssetName\""},
        {"prefabs/p.json", R"({"LocalAssetName": 5, "Components": []})",
         "p.json has a \"LocalAssetName\" that is not a text: 5"},
        {"prefabs/p.json", R"({"LocalAssetName": {"Name": "d/p"}})",
         "p.json has a \"LocalAssetName\" that is not a text: an object"},
        {"prefabs/p.json", R"({"Components": []})", "p.json has no \"LocalAssetName\""},
        {"prefabs/p.json", "{", "prefab cannot be read: "},
        // An empty text or object where a list belongs read as an empty list.
        {"prefabs/p.json", R"({"LocalAssetName": "d/p", "Components": "qsf::TransformComponent"})",
         "p.json: \"Components\" must be a list of component class names, not a text"},
        {"prefabs/p.json", R"({"LocalAssetName": "d/p", "Components": {"qsf::TransformComponent": {}}})",
         "p.json: \"Components\" must be a list of component class names, not an object"},
        {"prefabs/p.json", R"({"LocalAssetName": "d/p", "Components": {}})",
         "p.json: \"Components\" must be a list of component class names, not an object"},
        {"prefabs/p.json", R"({"LocalAssetName": "d/p", "Components": ""})",
         "p.json: \"Components\" must be a list of component class names, not a text"},
        {"prefabs/p.json", R"({"LocalAssetName": "d/p", "Components": null})",
         "p.json: \"Components\" must be a list of component class names, not null"},
        {"prefabs/p.json", R"({"LocalAssetName": "d/p", "Components": [["qsf::TransformComponent"]]})",
         "p.json: \"Components\" must be a list of component class names, and item 1 is not one"},
        // A number, true or null would be taken as the class name "5", "true" or "null".
        {"prefabs/p.json", R"({"LocalAssetName": "d/p", "Components": ["qsf::TransformComponent", 5]})",
         "p.json: \"Components\" must be a list of component class names, and item 2 is not one"},
        {"prefabs/p.json", R"({"LocalAssetName": "d/p", "Components": [null]})",
         "p.json: \"Components\" must be a list of component class names, and item 1 is not one"},
        {"prefabs/p.json", R"({"LocalAssetName": "d/p", "Components": ["qsf::TransformComponent", ""]})",
         "p.json: \"Components\" must be a list of component class names, and item 2 is not one"},
        // Each spawn walks the list: a class named again would cost each as much as the file.
        {"prefabs/p.json",
         R"({"LocalAssetName": "d/p", "Components": ["qsf::TransformComponent", "em5::PersonComponent", )"
         R"("qsf::TransformComponent"]})",
         "p.json: \"Components\" names qsf::TransformComponent twice"},
        {"prefabs/p.json", R"({"LocalAssetName": "d/p", "Component": ["qsf::TransformComponent"]})",
         "p.json has an unknown key \"Component\" (known: LocalAssetName, Components)"},
        {"prefabs/p.json", R"({"LocalAssetName": "d/p", "LocalAssetName": "d/q", "Components": []})",
         "p.json has the key \"LocalAssetName\" twice"},
        {"eventpools/e.json", "{", "event pool cannot be read: "},
        {"eventpools/e.json", R"({"Events": []})", "e.json has no \"LocalAssetName\""},
        {"eventpools/e.json", R"({"LocalAssetName": 5, "Events": []})",
         "e.json has a \"LocalAssetName\" that is not a text: 5"},
        {"eventpools/e.json", R"({"LocalAssetName": "d/e", "Events": [{"Eventtype": "fire"}]})",
         "e.json: \"Events\" must be a list of events, each with its \"Path\""},
        // Anything but a list here dropped the pool's events without a word.
        {"eventpools/e.json", R"({"LocalAssetName": "d/e", "Events": {"Path": "A/B"}})",
         "e.json: \"Events\" must be a list of events, not an object"},
        {"eventpools/e.json", R"({"LocalAssetName": "d/e", "Events": "Harbour/BoatFire"})",
         "e.json: \"Events\" must be a list of events, not a text"},
        {"eventpools/e.json", R"({"LocalAssetName": "d/e", "Events": 5})",
         "e.json: \"Events\" must be a list of events, not a number"},
        {"eventpools/e.json", R"({"LocalAssetName": "d/e", "Events": true})",
         "e.json: \"Events\" must be a list of events, not true or false"},
        {"eventpools/e.json", R"({"LocalAssetName": "d/e", "Events": null})",
         "e.json: \"Events\" must be a list of events, not null"},
        {"eventpools/e.json", R"({"LocalAssetName": "d/e", "Events": {}})",
         "e.json: \"Events\" must be a list of events, not an object"},
        {"eventpools/e.json", R"({"LocalAssetName": "d/e", "LocalAssetName": "d/f"})",
         "e.json has the key \"LocalAssetName\" twice"},
        {"eventpools/e.json", R"({"LocalAssetName": "d/e", "Event": [{"Path": "A/B"}]})",
         "e.json has an unknown key \"Event\" (known: LocalAssetName, Events)"},
        {"eventpools/e.json", R"({"LocalAssetName": "d/e", "Events": [{"Path": "A/B", "Path": "A/C"}]})",
         "e.json: the event A/B has the key \"Path\" twice"},
        {"eventpools/e.json",
         R"({"LocalAssetName": "d/e", "Events": [{"Path": "A/B", "EventType": "fire"}]})",
         "e.json: the event A/B has an unknown key \"EventType\" (known: Path, Eventtype)"},
        // An event whose "Path" is no text is named by its place, not by the value.
        {"eventpools/e.json", R"({"LocalAssetName": "d/e", "Events": [{"Path": "A/B"}, {"Path": null}]})",
         "e.json: the event number 2 in \"Events\" has a \"Path\" that is not a text"},
        {"eventpools/e.json", R"({"LocalAssetName": "d/e", "Events": [{"Path": 5, "Kind": "fire"}]})",
         "e.json: the event number 1 in \"Events\" has an unknown key \"Kind\" (known: Path, Eventtype)"},
        {"eventpools/e.json", R"({"LocalAssetName": "d/e", "Events": [{"Path": "A/B", "Eventtype": true}]})",
         "e.json: the event A/B has an \"Eventtype\" that is not a text"},
        {"spawnpools/s.json", R"({"Prefabs": []})", "s.json has no \"SpawnPool\""},
        {"spawnpools/s.json", R"({"SpawnPool": ["SPAWNPOOL_DEFAULT_PERSON"], "Prefabs": []})",
         "s.json has a \"SpawnPool\" that is not a text: a list"},
        {"spawnpools/s.json", R"({"SpawnPool": 5, "Prefabs": []})",
         "s.json has a \"SpawnPool\" that is not a text: 5"},
        {"spawnpools/s.json",
         R"({"SpawnPool": "SPAWNPOOL_DEFAULT_PERSON", "SpawnPool": "SPAWNPOOL_OTHER", "Prefabs": []})",
         "s.json has the key \"SpawnPool\" twice"},
        {"spawnpools/s.json",
         R"({"SpawnPool": "SPAWNPOOL_DEFAULT_PERSON", "Prefabs": [], "Prefabs": ["d/p"]})",
         "s.json has the key \"Prefabs\" twice"},
        {"spawnpools/s.json",
         R"({"SpawnPool": "SPAWNPOOL_DEFAULT_PERSON", "Prefabs": [], "Prefab": ["d/p"]})",
         "s.json has an unknown key \"Prefab\" (known: SpawnPool, Prefabs)"},
        {"spawnpools/s.json", R"({"SpawnPool": "SPAWNPOOL_DEFAULT_PERSON", "Prefabs": "d/p"})",
         "s.json: \"Prefabs\" must be a list of prefab names, not a text"},
        {"spawnpools/s.json", R"({"SpawnPool": "SPAWNPOOL_DEFAULT_PERSON", "Prefabs": ""})",
         "s.json: \"Prefabs\" must be a list of prefab names, not a text"},
        {"spawnpools/s.json", R"({"SpawnPool": "SPAWNPOOL_DEFAULT_PERSON", "Prefabs": {}})",
         "s.json: \"Prefabs\" must be a list of prefab names, not an object"},
        {"spawnpools/s.json", R"({"SpawnPool": "SPAWNPOOL_DEFAULT_PERSON"})",
         "s.json: \"Prefabs\" must be a list of prefab names"},
        // A number, true or null would be taken as the prefab name "5", "true" or "null".
        {"spawnpools/s.json", R"({"SpawnPool": "SPAWNPOOL_DEFAULT_PERSON", "Prefabs": [5]})",
         "s.json: \"Prefabs\" must be a list of prefab names, and item 1 is not one", "prefabs/five.json",
         R"({"LocalAssetName": "5"})"},
        {"spawnpools/s.json", R"({"SpawnPool": "SPAWNPOOL_DEFAULT_PERSON", "Prefabs": ["null", null]})",
         "s.json: \"Prefabs\" must be a list of prefab names, and item 2 is not one", "prefabs/null.json",
         R"({"LocalAssetName": "null"})"},
        {"spawnpools/s.json", R"({"SpawnPool": "SPAWNPOOL_DEFAULT_PERSON", "Prefabs": [true]})",
         "s.json: \"Prefabs\" must be a list of prefab names, and item 1 is not one"},
        {"spawnpools/s.json", R"({"SpawnPool": "SPAWNPOOL_DEFAULT_PERSON", "Prefabs": ["d/nobody"]})",
         "s.json names the prefab d/nobody that no mounted mod has"},
        // Deep enough to overflow the stack of the recursive JSON reader.
        {"mod.json", R"({"Mounted": )" + std::string(100000, '['),
         "mod.json(1): nested deeper than 512 levels"},
        {"maps/m.json", "\n" + std::string(100000, '{'), "m.json(2): nested deeper than 512 levels"},
        {"prefabs/p.json", std::string(100000, '['), "p.json(1): nested deeper than 512 levels"},
    };
    for (const Case& testCase : cases)
    {
        SCOPED_TRACE(testCase.content);
        // The folder is cleared before each case, so the single mod demo holds only that case's
        // files.
        std::filesystem::remove_all(modsFolder());
        writeModFile("demo", testCase.file, testCase.content);
        if (!testCase.otherFile.empty())
        {
            writeModFile("demo", testCase.otherFile, testCase.otherContent);
        }
        std::string error;
        // ASSERT ends the test at the first case that mounts, instead of checking its message
        // against a successful mount.
        ASSERT_TRUE(mountFails(error));
        EXPECT_NE(error.find(testCase.message), std::string::npos) << error;
    }
    std::string error;
    // A folder that does not exist is refused rather than read as having no mods.
    EXPECT_FALSE(em5::mountModsFolder(temporaryFolder() / "nowhere", error));
    EXPECT_NE(error.find("does not exist"), std::string::npos) << error;
}

// A mod's file that is a named pipe, a link to a device, a folder or too large is refused by its
// name; none of them is waited on or read, and none is passed over.
TEST_F(ModsAndMapsTest, RefusesAModFileThatIsNoRegularFileOrTooLargeByItsName)
{
    // The five kinds of mod file read at mount are each tried with every special file kind in
    // SPECIAL_FILES.
    for (const char* file :
         {"mod.json", "maps/m.json", "prefabs/p.json", "eventpools/e.json", "spawnpools/s.json"})
    {
        for (const host::testing::SpecialFile kind : host::testing::SPECIAL_FILES)
        {
            const std::filesystem::path path = modFolder("demo") / file;
            SCOPED_TRACE(path.string() + " " + host::testing::refusal(kind));
            // This clears the previous kind, so each mount meets one special file only.
            std::filesystem::remove_all(modsFolder());
            std::filesystem::create_directories(path.parent_path());
            host::testing::makeSpecialFile(path, kind);
            std::string error;
            ASSERT_TRUE(mountFails(error));
            // The error must name the full path followed by the kind's refusal text.
            EXPECT_NE(error.find(path.string() + ": " + host::testing::refusal(kind)), std::string::npos)
                << error;
        }
    }
}

// Every mounted mod adds to the pools in mod order; a mod that is not mounted adds nothing, and a
// mount forgets what the mods mounted before declared.
TEST_F(ModsAndMapsTest, MountedModsFillTheGamesSpawnPoolsAndDeclareEventPools)
{
    em5::FreeplaySystem& freeplay = em5::Plugin::getInstance()->getFreeplaySystem();
    // The first mount declares an event pool from a mod that the second mount no longer has. The
    // last check shows that pool is forgotten.
    writeModFile("old", "eventpools/e.json", R"({"LocalAssetName": "old/eventpool/gone"})");
    mount();
    std::filesystem::remove_all(modsFolder());
    // The mods a and c use the same pool text. Since c is not mounted, its copy adds nothing.
    const std::string pool = R"({"SpawnPool": "SPAWNPOOL_DEFAULT_PERSON", "Prefabs": ["a/person"]})";
    writeModFile("a", "prefabs/person.json", R"({"LocalAssetName": "a/person"})");
    writeModFile("a", "spawnpools/persons.json", pool);
    writeModFile("a", "eventpools/harbour.json",
                 R"({"LocalAssetName": "a/eventpool/harbour", "Events": [{"Path": "Harbour/Fire"}]})");
    writeModFile("b", "prefabs/person.json", R"({"LocalAssetName": "b/person"})");
    // Mod b lists a/person again after its own prefab. The pool keeps the duplicate, so it holds
    // a/person, b/person, a/person, in mod order a then b.
    writeModFile("b", "spawnpools/persons.json",
                 R"({"SpawnPool": "SPAWNPOOL_DEFAULT_PERSON", "Prefabs": ["b/person", "a/person"]})");
    writeModFile("c", "mod.json", R"({"Mounted": false})");
    writeModFile("c", "spawnpools/persons.json", pool);
    mount();
    host().setMode(qsf::HostMode::GAME);

    const em5::SpawnPoolManager& pools = em5::Game::getInstance()->getSimulation().getSpawnPoolManager();
    // The queued ints pick the names in turn. The pool holds three names, so each request asks for
    // a number from 0 to 2, as the last request checks.
    host().getRandomGenerator().queueInts({0, 1, 2, 3});
    std::vector<std::string> drawn;
    for (int draw = 0; draw < 4; ++draw)
    {
        drawn.push_back(pools.getRandomNameFromSpawnPool(em5::assets::SPAWNPOOL_DEFAULT_PERSON));
    }
    EXPECT_EQ(drawn, (std::vector<std::string>{"a/person", "b/person", "a/person", "a/person"}));
    EXPECT_EQ(host().getRandomGenerator().getIntRequests().back(), (std::pair<int, int>{0, 2}));

    EXPECT_TRUE(freeplay.addEventPoolsByName("a/eventpool/harbour"));
    // The mount of the second set of mods dropped the pool that mod old declared.
    EXPECT_FALSE(freeplay.addEventPoolsByName("old/eventpool/gone"));
}

// Two names the asset manager cannot tell apart: they have one hash.
constexpr const char* MAP_OF_ONE_HASH = "m/map/95794";
constexpr const char* PREFAB_OF_ONE_HASH = "m/prefab/312460";
// The two names must still collide under the hash at compile time. If they did not, the tests that
// use them would check a clash that no longer happens.
static_assert(qsf::StringHash::calculate(MAP_OF_ONE_HASH) == qsf::StringHash::calculate(PREFAB_OF_ONE_HASH));

// A pair of files of one mod or of two, each with the name it takes.
struct NamedFiles
{
    // The first file is written before the second. In the single-mod test both go in one mod; in
    // the later-mod tests the first goes to the earlier mod a and the second to a mod that comes
    // after it.
    std::string first;
    std::string firstName;
    std::string second;
    std::string secondName;
};

// The asset manager keeps one asset a name's hash: a second file of it in one mod would replace
// the first, a prefab's a map's, without a word.
TEST_F(ModsAndMapsTest, RefusesTwoMapsOrPrefabsOfOneNameInAModNamingBothFiles)
{
    // The error names a file as "map" or "prefab" by its folder, followed by its full path.
    const auto named = [this](const std::string& file)
    { return (file.starts_with("maps/") ? "map " : "prefab ") + (modFolder("demo") / file).string(); };
    // The rows cover the same name for two maps, for two prefabs and for a map and a prefab, and
    // two different names with one hash, between kinds and within maps.
    const std::vector<NamedFiles> rows{
        {"maps/a.json", "demo/x", "maps/b.json", "demo/x"},
        {"prefabs/a.json", "demo/x", "prefabs/b.json", "demo/x"},
        {"maps/m.json", "demo/x", "prefabs/p.json", "demo/x"},
        {"maps/m.json", MAP_OF_ONE_HASH, "prefabs/p.json", PREFAB_OF_ONE_HASH},
        {"maps/m.json", MAP_OF_ONE_HASH, "maps/n.json", PREFAB_OF_ONE_HASH},
    };
    for (const NamedFiles& row : rows)
    {
        SCOPED_TRACE(row.first + " " + row.second);
        std::filesystem::remove_all(modsFolder());
        writeModFile("demo", row.first, R"({"LocalAssetName": ")" + row.firstName + "\"}");
        writeModFile("demo", row.second, R"({"LocalAssetName": ")" + row.secondName + "\"}");
        std::string error;
        ASSERT_TRUE(mountFails(error));
        const std::string hasTheName = row.firstName == row.secondName
                                           ? " has the same \"LocalAssetName\" " + row.firstName
                                           : " has the \"LocalAssetName\" " + row.firstName +
                                                 ", with the same hash as " + row.secondName;
        // The error must match in full. It names the second file first, then the file that already
        // held the name. The first row gives ".../b.json: map .../a.json has the same
        // "LocalAssetName" demo/x", each path prefixed with "map ".
        EXPECT_EQ(error, named(row.second) + ": " + named(row.first) + hasTheName);
    }
}

// Of two mods, the later one's file of a name counts whatever its kind, as its asset replaces the
// earlier one's; the earlier file is passed over, and a warning says so.
TEST_F(ModsAndMapsTest, ALaterModsMapOrPrefabTakesTheNameFromAnEarlierModsWithAWarning)
{
    const auto named = [this](const std::string& mod, const std::string& file)
    { return (file.starts_with("maps/") ? "map " : "prefab ") + (modFolder(mod) / file).string(); };
    const qsf::PrefabManager& prefabs = host().getPrefabManager();
    const std::vector<NamedFiles> rows{
        {"maps/x.json", "shared/x", "maps/x.json", "shared/x"},
        {"prefabs/x.json", "shared/x", "prefabs/x.json", "shared/x"},
        {"maps/x.json", "shared/x", "prefabs/x.json", "shared/x"},
        {"prefabs/x.json", "shared/x", "maps/x.json", "shared/x"},
        {"maps/x.json", MAP_OF_ONE_HASH, "prefabs/x.json", PREFAB_OF_ONE_HASH},
        {"prefabs/x.json", PREFAB_OF_ONE_HASH, "maps/x.json", MAP_OF_ONE_HASH},
    };
    for (const auto& [earlier, earlierName, later, laterName] : rows)
    {
        SCOPED_TRACE(earlier + " then " + later);
        std::filesystem::remove_all(modsFolder());
        // The log is cleared per row, so the warning check sees only this row's mount.
        log().clear();
        writeModFile("a", earlier, R"({"LocalAssetName": ")" + earlierName + "\"}");
        // Mod b sorts after a, so its file is the later one and takes the name.
        writeModFile("b", later, R"({"LocalAssetName": ")" + laterName + "\"}");
        mount();

        const std::string hasTheName =
            earlierName == laterName
                ? " has the same \"LocalAssetName\" " + laterName
                : " has the \"LocalAssetName\" " + laterName + ", with the same hash as " + earlierName;
        // Exactly one warning is expected: it names the earlier file as passed over and the later
        // file with its mod.
        EXPECT_EQ(logTextsAt(qsf::LOG_WARNING),
                  std::vector<std::string>{named("a", earlier) + " is passed over: " + named("b", later) +
                                           " of the later mod b" + hasTheName});
        // The prefab is looked up by the later name's hash. When the later file is a map, no
        // prefab remains under that hash, even where the earlier prefab had a different name with
        // the same hash.
        const qsf::Prefab* prefab = prefabs.getPrefabByLocalAssetId(qsf::StringHash(laterName));
        if (later.starts_with("maps/"))
        {
            ASSERT_NE(qsf::mapfile::findMapAsset(laterName), nullptr);
            EXPECT_EQ(qsf::mapfile::findMapAsset(laterName)->getFilePath(),
                      (modFolder("b") / later).string());
            EXPECT_EQ(prefab, nullptr);
        }
        else
        {
            ASSERT_NE(prefab, nullptr);
            EXPECT_EQ(prefab->file, (modFolder("b") / later).string());
            // When the later file is a prefab, no map of the earlier name remains.
            EXPECT_EQ(qsf::mapfile::findMapAsset(earlierName), nullptr);
        }
    }
}

// A mod that is not mounted lists its maps for a script to mount later; one it cannot list stops
// nothing and is passed over with a warning. Its prefabs are read only as it is mounted.
TEST_F(ModsAndMapsTest, AModThatIsNotMountedPassesOverTheMapsItCannotListWithAWarning)
{
    // The unmounted mod has one good map (a), one whose name is a number (b), one that cannot be
    // read (c) and one that repeats a's name (d).
    writeModFile("off", "mod.json", R"({"Mounted": false})");
    writeModFile("off", "maps/a.json", R"({"LocalAssetName": "off/map/a"})");
    writeModFile("off", "maps/b.json", R"({"LocalAssetName": 5})");
    writeModFile("off", "maps/c.json", "{");
    writeModFile("off", "maps/d.json", R"({"LocalAssetName": "off/map/a"})");
    // An unreadable prefab draws nothing here, because prefabs are read only when the mod is
    // mounted; no error is logged before the later mount.
    writeModFile("off", "prefabs/p.json", "{");
    mount();

    const auto map = [this](const std::string& file) { return (modFolder("off") / "maps" / file).string(); };
    const std::string passedOver = "; its mod off is not mounted, and the map is passed over";
    const std::vector<std::string> warnings = logTextsAt(qsf::LOG_WARNING);
    // The three warnings come in file name order: b, c, d.
    ASSERT_EQ(warnings.size(), 3u);
    EXPECT_EQ(warnings[0],
              "map " + map("b.json") + " has a \"LocalAssetName\" that is not a text: 5" + passedOver);
    // After the path comes the line in parentheses and then the parser's detail, so only the start
    // and the end are checked.
    EXPECT_TRUE(warnings[1].starts_with("map cannot be read: " + map("c.json") + "(1): ")) << warnings[1];
    EXPECT_TRUE(warnings[1].ends_with(passedOver)) << warnings[1];
    EXPECT_EQ(warnings[2], "map " + map("d.json") + ": map " + map("a.json") +
                               " has the same \"LocalAssetName\" off/map/a" + passedOver);

    // This registers the unmounted mod's project, as a script would. Its listing holds only
    // a.json, the one map that passed.
    qsf::Project* project =
        host().getAssetSystem().getProjectManager().registerSingleProjectFromFileSystem("off", "", "");
    ASSERT_NE(project, nullptr);
    const std::vector<qsf::Asset>& maps = project->getAssetPackageList().at(0)->getAssets();
    ASSERT_EQ(maps.size(), 1u);
    EXPECT_EQ(maps[0].getFilePath(), map("a.json"));
    EXPECT_TRUE(logTextsAt(qsf::LOG_ERROR).empty());

    // The mount succeeds despite the unreadable prefab, and it logs one error saying the mod goes
    // on without it.
    EXPECT_TRUE(project->getAssetPackageList().at(0)->mount());
    const std::vector<std::string> errors = logTextsAt(qsf::LOG_ERROR);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_TRUE(
        errors[0].starts_with("prefab cannot be read: " + (modFolder("off") / "prefabs" / "p.json").string()))
        << errors[0];
    EXPECT_TRUE(errors[0].ends_with("; mod off is mounted without this prefab")) << errors[0];
}

// A mod mounted by a script takes a name from a mounted mod's map or prefab as a later mod does at
// mount: its map or prefab counts, and the file passed over is warned of.
TEST_F(ModsAndMapsTest, AModMountedLaterTakesTheNamesOfMountedFilesWithAWarning)
{
    const auto named = [this](const std::string& mod, const std::string& file)
    { return (file.starts_with("maps/") ? "map " : "prefab ") + (modFolder(mod) / file).string(); };
    // In the fourth row the names differ and their hashes differ, so nothing is taken and no
    // warning is expected.
    const std::vector<NamedFiles> rows{
        {"maps/x.json", "shared/x", "maps/x.json", "shared/x"},
        {"prefabs/x.json", "shared/x", "maps/x.json", "shared/x"},
        {"prefabs/x.json", PREFAB_OF_ONE_HASH, "maps/x.json", MAP_OF_ONE_HASH},
        {"maps/y.json", "a/map/y", "maps/x.json", "off/map/x"},
        // A prefab of the same name has the same global asset id, and is passed over all the same.
        {"prefabs/x.json", "shared/x", "prefabs/x.json", "shared/x"},
        {"prefabs/x.json", MAP_OF_ONE_HASH, "prefabs/x.json", PREFAB_OF_ONE_HASH},
        {"maps/x.json", "shared/x", "prefabs/x.json", "shared/x"},
    };
    for (const auto& [held, heldName, taker, takerName] : rows)
    {
        SCOPED_TRACE(held + " " + heldName);
        std::filesystem::remove_all(modsFolder());
        writeModFile("a", held, R"({"LocalAssetName": ")" + heldName + "\"}");
        writeModFile("off", "mod.json", R"({"Mounted": false})");
        writeModFile("off", taker, R"({"LocalAssetName": ")" + takerName + "\"}");
        mount();
        // The log is cleared after the first mount, so only warnings from the later mount are
        // checked.
        log().clear();
        qsf::Project* project =
            host().getAssetSystem().getProjectManager().registerSingleProjectFromFileSystem("off", "", "");
        ASSERT_NE(project, nullptr);
        EXPECT_TRUE(project->getAssetPackageList().at(0)->mount());

        const std::string hasTheName = heldName == takerName ? " has the same \"LocalAssetName\" " + takerName
                                                             : " has the \"LocalAssetName\" " + takerName +
                                                                   ", with the same hash as " + heldName;
        EXPECT_EQ(logTextsAt(qsf::LOG_WARNING),
                  qsf::StringHash(heldName) == qsf::StringHash(takerName)
                      ? std::vector<std::string>{named("a", held) + " is passed over: " +
                                                 named("off", taker) + " of the later mod off" + hasTheName}
                      : std::vector<std::string>{});
        const qsf::Asset* asset = qsf::AssetProxy(takerName).getAsset();
        ASSERT_NE(asset, nullptr);
        // The taker's asset must come from the later mod's file, whichever kind held the name
        // before.
        EXPECT_EQ(asset->getFilePath(), (modFolder("off") / taker).string());
        const qsf::Prefab* prefab =
            host().getPrefabManager().getPrefabByLocalAssetId(qsf::StringHash(heldName));
        if (taker.starts_with("maps/"))
        {
            EXPECT_NE(qsf::mapfile::findMapAsset(takerName), nullptr);
            EXPECT_EQ(prefab, nullptr);
        }
        else
        {
            ASSERT_NE(prefab, nullptr);
            EXPECT_EQ(prefab->file, (modFolder("off") / taker).string());
            // Only one prefab is left, so the held prefab of that hash was replaced, not kept
            // beside the new one.
            EXPECT_EQ(host().getPrefabManager().getPrefabs().size(), 1u);
        }
    }
}

// A map is an asset of the map type: not a prefab's asset, even when a package holds a map of the
// prefab's global id (a prefab's is its name's hash, a map's is counted), nor an animation's.
TEST_F(ModsAndMapsTest, FindsOnlyAMapsAssetForAMap)
{
    writeModFile("demo", "maps/harbour.json", R"({"LocalAssetName": "demo/map/harbour"})");
    writeModFile("demo", "prefabs/crate.json", R"({"LocalAssetName": "demo/prefab/crate"})");
    mount();
    // This project's map asset has the prefab name's hash as its global id. A lookup by that hash
    // could meet it, yet findMapAsset for the prefab's name must still find nothing.
    auto project = std::make_unique<qsf::Project>("other", modFolder("other").string());
    project->addAssetPackage("other").addAsset(
        qsf::Asset(qsf::StringHash("demo/prefab/crate"), "other/map/x", "x.json", qsf::AssetType::MAP));
    host().getAssetSystem().getProjectManager().addRegisteredProject(std::move(project));

    ASSERT_NE(qsf::mapfile::findMapAsset("demo/map/harbour"), nullptr);
    // The harbour map has the counted id 1, the first map of the mounted mods.
    EXPECT_EQ(qsf::mapfile::findMapAsset("demo/map/harbour")->getGlobalAssetId(), 1u);
    EXPECT_EQ(qsf::mapfile::findMapAsset("demo/prefab/crate"), nullptr);
    EXPECT_EQ(qsf::mapfile::findMapAsset("em5/skeleton/default/male_cheer"), nullptr);
    // An empty name finds no map.
    EXPECT_EQ(qsf::mapfile::findMapAsset(""), nullptr);
    std::string error;
    EXPECT_FALSE(loadMap("demo/prefab/crate", error));
    // Loading a prefab's name as a map fails with the same message as a name no mod has.
    EXPECT_EQ(error, "no mounted mod has the map demo/prefab/crate");
}

TEST_F(ModsAndMapsTest, LoadsAMapWithItsEntitiesComponentsAndPropertiesAndItsAssetId)
{
    // This declares OpenHouseComponent's class, so a map may name it.
    script::OpenHouseComponent::declareCampClass();
    // The second entity has no "Id". Its door property refers to the first entity's id 7.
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
    // The second entity is the house. It also has a MetadataComponent that the file does not list.
    const qsf::Entity* house = map.getEntities()[1];
    EXPECT_NE(map.getEntityById(7), nullptr);
    EXPECT_NE(house->getComponent<qsf::MetadataComponent>(), nullptr);
    const auto* openHouse = house->getComponent<script::OpenHouseComponent>();
    ASSERT_NE(openHouse, nullptr);
    EXPECT_EQ(openHouse->doorEntityId, 7u);
}

TEST_F(ModsAndMapsTest, RegistersThePrefabsOfMountedModsAndForgetsThemOnTheNextMount)
{
    writeModFile(
        "demo", "prefabs/crate.json",
        R"({"LocalAssetName": "demo/prefab/crate", "Components": ["qsf::TransformComponent", "em5::TreeComponent"]})");
    writeModFile("demo", "prefabs/marker.json", R"({"LocalAssetName": "demo/prefab/marker"})");
    writeModFile("hidden", "mod.json", R"({"Mounted": false})");
    writeModFile("hidden", "prefabs/ghost.json", R"({"LocalAssetName": "hidden/prefab/ghost"})");
    mount();

    const qsf::PrefabManager& prefabs = host().getPrefabManager();
    const qsf::Prefab* crate = prefabs.getPrefabByLocalAssetId(qsf::StringHash("demo/prefab/crate"));
    ASSERT_NE(crate, nullptr);
    EXPECT_EQ(crate->componentClassNames,
              (std::vector<std::string>{"qsf::TransformComponent", "em5::TreeComponent"}));
    const qsf::Prefab* marker = prefabs.getPrefabByLocalAssetId(qsf::StringHash("demo/prefab/marker"));
    ASSERT_NE(marker, nullptr);
    // A prefab without "Components" gets an empty list.
    EXPECT_TRUE(marker->componentClassNames.empty());
    EXPECT_NE(qsf::AssetProxy("demo/prefab/crate").getAsset(), nullptr);
    EXPECT_EQ(prefabs.getPrefabByLocalAssetId(qsf::StringHash("hidden/prefab/ghost")), nullptr);

    // A spawn makes the prefab's components.
    const qsf::Entity* spawned =
        host().getMainMap().createObjectByLocalPrefabAssetId(qsf::StringHash("demo/prefab/crate"));
    ASSERT_NE(spawned, nullptr);
    EXPECT_NE(spawned->getComponent<qsf::TransformComponent>(), nullptr);

    // After the file is removed, the next mount forgets the crate but keeps the marker, which is
    // still on disk.
    std::filesystem::remove(modFolder("demo") / "prefabs" / "crate.json");
    mount();
    EXPECT_EQ(prefabs.getPrefabByLocalAssetId(qsf::StringHash("demo/prefab/crate")), nullptr);
    EXPECT_NE(prefabs.getPrefabByLocalAssetId(qsf::StringHash("demo/prefab/marker")), nullptr);
}

// A prefab may name what a map may: classes derived from qsf::Component, the plug-ins' once they are
// declared. Of several prefabs that name others, the first file by name is named.
TEST_F(ModsAndMapsTest, APrefabNamesOnlyDeclaredComponentClassesAsAMapDoes)
{
    // The three prefabs name an undeclared plug-in class, a misspelt class and a class that is not
    // a component. They are refused in file name order.
    writeModFile("demo", "prefabs/a.json",
                 R"({"LocalAssetName": "demo/prefab/house", "Components": ["script::OpenHouseComponent"]})");
    writeModFile("demo", "prefabs/b.json",
                 R"({"LocalAssetName": "demo/prefab/typo", "Components": ["qsf::TransfromComponent"]})");
    writeModFile("demo", "prefabs/c.json",
                 R"({"LocalAssetName": "demo/prefab/entity", "Components": ["qsf::Entity"]})");
    const qsf::PrefabManager& prefabs = host().getPrefabManager();
    const auto refusal = [this](const std::string& file, const std::string& className)
    {
        return "prefab " + (modFolder("demo") / "prefabs" / file).string() +
               " names a component class that is not declared: " + className;
    };
    std::string error;
    mount();
    // The check is made after mounting and reports the first offending file by name: a.json.
    EXPECT_FALSE(em5::checkPrefabComponentClasses(prefabs, error));
    EXPECT_EQ(error, refusal("a.json", "script::OpenHouseComponent"));

    // Once the class is declared, the same mounted prefabs pass a.json, and b.json is reported
    // next without a new mount.
    script::OpenHouseComponent::declareCampClass();
    EXPECT_FALSE(em5::checkPrefabComponentClasses(prefabs, error));
    EXPECT_EQ(error, refusal("b.json", "qsf::TransfromComponent"));

    std::filesystem::remove(modFolder("demo") / "prefabs" / "b.json");
    mount();
    // With b.json gone, c.json's qsf::Entity is reported, as it is no component class.
    EXPECT_FALSE(em5::checkPrefabComponentClasses(prefabs, error));
    EXPECT_EQ(error, refusal("c.json", "qsf::Entity"));

    std::filesystem::remove(modFolder("demo") / "prefabs" / "c.json");
    mount();
    // With only the declared class left, the check passes.
    EXPECT_TRUE(em5::checkPrefabComponentClasses(prefabs, error)) << error;
}

TEST_F(ModsAndMapsTest, PlacesEntitiesByTheTextsOfTheirTransform)
{
    // The position has extra blanks and an exponent. The second entity sets only its rotation, and
    // the third sets nothing.
    writeModFile("demo", "maps/harbour.json", R"({
        "LocalAssetName": "demo/map/harbour",
        "Entities": [
            {"Id": 1, "Components": {"qsf::TransformComponent": {"Position": " 1.5  -2 1e3 ", "Rotation": "30 20 10"}}},
            {"Id": 2, "Components": {"qsf::TransformComponent": {"Rotation": "180 0 0"}}},
            {"Id": 3, "Components": {"qsf::TransformComponent": {}}}
        ]})");
    mount();
    std::string error;
    ASSERT_TRUE(loadMap("demo/map/harbour", error)) << error;

    const auto transform = [this](std::uint64_t id)
    { return host().getMainMap().getEntityById(id)->getComponent<qsf::TransformComponent>(); };
    // 1e3 reads as 1000.
    EXPECT_EQ(transform(1)->getPosition(), glm::vec3(1.5f, -2.0f, 1000.0f));
    // Degrees through the one Euler conversion, and back to the same text.
    const glm::quat expected =
        qsf::EulerAngles::eulerToQuaternion(glm::radians(30.0f), glm::radians(20.0f), glm::radians(10.0f));
    EXPECT_NEAR(glm::dot(transform(1)->getRotation(), expected), 1.0f, 1e-6f);
    // The text is written back with single blanks and plain numbers: " 1.5  -2 1e3 " becomes "1.5
    // -2 1000".
    EXPECT_EQ(transform(1)->getPositionText(), "1.5 -2 1000");
    EXPECT_EQ(transform(1)->getRotationText(), "30 20 10");
    EXPECT_EQ(transform(2)->getRotationText(), "180 0 0");
    // Without values, position and rotation both read as "0 0 0".
    EXPECT_EQ(transform(3)->getPositionText(), "0 0 0");
    EXPECT_EQ(transform(3)->getRotationText(), "0 0 0");

    // Any rotation reads back as angles that give it again, straight up and down included.
    qsf::TransformComponent readBack(nullptr);
    // Two of the rotations point straight up or down (90 and -90 degrees), where angles read back
    // can differ from those given.
    for (const glm::vec3 degrees : {glm::vec3(-90.0f, 45.0f, 0.0f), glm::vec3(120.0f, -30.0f, 60.0f),
                                    glm::vec3(45.0f, 90.0f, 30.0f), glm::vec3(0.0f, -90.0f, 0.0f)})
    {
        const glm::quat rotation = qsf::EulerAngles::eulerToQuaternion(glm::radians(degrees));
        transform(3)->setRotation(rotation);
        readBack.setRotationText(transform(3)->getRotationText());
        // The absolute value is taken because a quaternion and its negation give the same
        // rotation.
        EXPECT_NEAR(std::abs(glm::dot(readBack.getRotation(), rotation)), 1.0f, 1e-5f)
            << transform(3)->getRotationText();
    }
}

// The map is read whole before anything is built, so a refused map touches nothing of the map it was
// to be built into.
TEST_F(ModsAndMapsTest, RefusesAMapWhoseEntitiesCannotBeMadeAndLeavesTheMapAsItWas)
{
    script::OpenHouseComponent::declareCampClass();
    qsf::Map& map = host().getMainMap();
    // Entity 7 exists before any load. Its creation number lets each case check that the very same
    // entity is kept, not one remade with id 7.
    const qsf::Entity* kept = map.createEntityWithId(7);
    const std::uint64_t creationNumber = map.getCreationNumberById(7);
    struct Case
    {
        std::string entities;
        std::string message;
    };
    // Each case builds one map with a bad entity. The message must name the entity by its place in
    // "Entities", and by "(no "Id")" when it has no id.
    const Case cases[] = {
        {R"([{"Id": "x"}])", "entity number 1 in \"Entities\" has an id that is not a whole number from 0 to "
                             "18446744073709551614: x"},
        {R"([{"Id": 3}, {"Id": 3}])", "entity number 2 in \"Entities\" has the id 3, which entity number 1 "
                                      "in \"Entities\" took before it"},
        {R"([{"Components": {"nope::Component": {}}}])",
         "entity number 1 in \"Entities\" (no \"Id\") names a component class that is not declared: "
         "nope::Component"},
        {R"([{"Components": {"script::OpenHouseComponent": {"Colour": "red"}}}])",
         "entity number 1 in \"Entities\" (no \"Id\"): property Colour of script::OpenHouseComponent cannot "
         "be set to \"red\""},
        {R"([{"Components": {"script::OpenHouseComponent": {"OH Door": "door"}}}])",
         "entity number 1 in \"Entities\" (no \"Id\"): property OH Door of script::OpenHouseComponent cannot "
         "be set to \"door\""},
        {R"([{"Components": {"qsf::TransformComponent": {"Position": "1 2"}}}])",
         "entity number 1 in \"Entities\" (no \"Id\"): property Position of qsf::TransformComponent cannot "
         "be set to \"1 2\": \"1 2\" is not "
         "three numbers separated by blanks"},
        {R"([{"Components": {"qsf::TransformComponent": {"Position": "1 2 3 4"}}}])",
         "property Position of qsf::TransformComponent cannot be set to \"1 2 3 4\""},
        {R"([{"Components": {"qsf::TransformComponent": {"Rotation": "90 x 0"}}}])",
         "property Rotation of qsf::TransformComponent cannot be set to \"90 x 0\""},
        {R"([{"Components": {"qsf::TransformComponent": {"Position": "1,5 0 0"}}}])",
         "property Position of qsf::TransformComponent cannot be set to \"1,5 0 0\""},
    };
    for (const Case& testCase : cases)
    {
        SCOPED_TRACE(testCase.entities);
        // Each case rewrites the map file and mounts again before the load.
        writeModFile("demo", "maps/harbour.json",
                     R"({"LocalAssetName": "demo/map/harbour", "Entities": )" + testCase.entities + "}");
        mount();
        std::string error;
        EXPECT_FALSE(loadMap("demo/map/harbour", error));
        EXPECT_NE(error.find(testCase.message), std::string::npos) << error;
        // A refused load leaves the one entity kept, and the map's global id still uninitialized.
        EXPECT_EQ(map.getEntityCount(), 1u);
        EXPECT_EQ(map.getKeptEntity(7, creationNumber), kept);
        EXPECT_EQ(map.getGlobalAssetId(), qsf::Asset::UNINITIALIZED_GLOBAL_ASSET_ID);
    }
    std::string error;
    // A name that no mounted mod has is refused with its own message.
    EXPECT_FALSE(loadMap("demo/map/elsewhere", error));
    EXPECT_EQ(error, "no mounted mod has the map demo/map/elsewhere");
}

// Loading an asset resets nothing: built into a map that was not made fresh, the map stops at the
// first id it cannot give, and says which map it was.
TEST_F(ModsAndMapsTest, AMapAssetBuiltIntoAMapThatIsNotFreshStopsNamingTheMap)
{
    writeModFile("demo", "maps/harbour.json",
                 R"({"LocalAssetName": "demo/map/harbour", "Entities": [{"Id": 7}, {"Id": 8}]})");
    mount();
    // Entity 8 already exists in the main map, which was not made fresh. The second entity of the
    // file then cannot get its id.
    host().getMainMap().createEntityWithId(8);
    std::string error;
    // This case throws std::logic_error instead of returning false, because the fault lies with
    // the map it is built into, not with the file.
    try
    {
        loadMap("demo/map/harbour", error);
        // This is reached only when the load returns instead of throwing.
        ADD_FAILURE() << "the map was built";
    }
    catch (const std::logic_error& exception)
    {
        EXPECT_STREQ(
            exception.what(),
            "map demo/map/harbour cannot be built: entity number 2 in \"Entities\" "
            "was to get the id 8, which an entity of the map has already (a fault of the host, not of "
            "the map: please report it)");
    }
}

} // namespace
