/*
 * Tests script effects that change game settings: mounting mod projects, unmounting assets,
 * language, achievements, music level, simulation mode and layers. Each test feeds an effect name
 * and its arguments to the handler through the fixture's run(). It then checks three things: the
 * log, the host's shown-event lines, and the state of the asset, map and system objects. An
 * argument written "svar(name" is replaced by the string variable set earlier with
 * SetStringVariable. mountMods writes the mods folder and mounts it, so a test that adds prefab
 * files must write them before calling it.
 */
#include "EffectsFixture.h"

#include "em5/mod/ModFolders.h"
#include "em5/plugin/Plugin.h"
#include "qsf/asset/AssetProxy.h"
#include "qsf/asset/PrefabManager.h"
#include "qsf/audio/DynamicMusicCompositorComponent.h"
#include "qsf/component/TransformComponent.h"
#include "qsf/map/MapFile.h"

#include <boost/lexical_cast.hpp>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

namespace
{

namespace fs = std::filesystem;

// Fixture that adds a mods folder on disk plus helpers that read and reset the two outputs the
// effects write to.
class GameSettingEffectsTest : public effects_testing::EffectsFixture
{
protected:
    // A mods folder with the mounted mod "harbour" (map 1) and the mod "isle", known but
    // not mounted (map 2).
    void mountMods()
    {
        // harbour has no mod.json and mounts, while isle's mod.json turns mounting off; the tests
        // expect harbour's map to get global asset id 1 and isle's map id 2.
        const fs::path mods = temporaryFolder() / "mods";
        write(mods / "harbour" / "maps" / "harbour.json", R"({"LocalAssetName": "demo/map/harbour"})");
        write(mods / "isle" / "mod.json", R"({"Mounted": false})");
        write(mods / "isle" / "maps" / "isle.json", R"({"LocalAssetName": "isle/map/isle"})");
        std::string error;
        // An ASSERT inside a void helper returns only from this helper, so a failed mount is
        // reported but the calling test keeps running.
        ASSERT_TRUE(em5::mountModsFolder(mods, error)) << error;
    }

    static void write(const fs::path& file, const std::string& content)
    {
        // std::ofstream does not create missing folders, so the parent path is made first; the
        // temporary stream writes and closes at the end of the statement.
        fs::create_directories(file.parent_path());
        std::ofstream(file) << content;
    }

    // Returns a reference to the host's live list, so it also shows lines added after the call.
    const std::vector<std::string>& shown() { return host().getShownEvents().getLines(); }
    // Clearing both outputs lets the next expectation see only the output of the calls that
    // follow.
    void clearAll()
    {
        log().clear();
        host().getShownEvents().clear();
    }
};

TEST_F(GameSettingEffectsTest, MountProjectRegistersAKnownModsProjectAndMountsItsPackages)
{
    mountMods();
    clearAll();
    handler->SetStringVariable("project", "isle");
    // "nowhere" is not a known project, so the result variable gets 0 and isle's map stays
    // unmounted.
    run({"MountProject", "nowhere", "mounted"});
    EXPECT_EQ(infoLines(), (std::vector<std::string>{"project was not found nowhere"}));
    EXPECT_FLOAT_EQ(handler->GetNumericValue("mounted"), 0.0f);
    EXPECT_EQ(qsf::AssetProxy("isle/map/isle").getAsset(), nullptr);

    clearAll();
    // "svar(project" resolves to "isle", which is known but not yet mounted, so this call
    // registers it and mounts its package.
    run({"MountProject", "svar(project", "mounted"});
    EXPECT_EQ(infoLines(), (std::vector<std::string>{"project was  found isle"}));
    EXPECT_FLOAT_EQ(handler->GetNumericValue("mounted"), 1.0f);
    EXPECT_EQ(shown(), (std::vector<std::string>{"[PROJECT] isle: registered",
                                                 "[PROJECT] package isle: mounted with 1 assets"}));
    ASSERT_NE(qsf::AssetProxy("isle/map/isle").getAsset(), nullptr);
    // Id 2 matches isle's map being the second map in the mods folder.
    EXPECT_EQ(qsf::AssetProxy("isle/map/isle").getAsset()->getGlobalAssetId(), 2u);

    // A registered project is not registered again.
    clearAll();
    // The project is already registered, so a second mount reports "not found" and stores 0 rather
    // than mounting twice.
    run({"MountProject", "isle", "again"});
    EXPECT_EQ(infoLines(), (std::vector<std::string>{"project was not found isle"}));
    EXPECT_FLOAT_EQ(handler->GetNumericValue("again"), 0.0f);
}

TEST_F(GameSettingEffectsTest, MountProjectDoesNothingWithoutTheGamesProject)
{
    // Without the game's project in the project manager, the effect neither logs nor shows
    // anything.
    host().getAssetSystem().getProjectManager().clear();
    run({"MountProject", "isle", "mounted"});
    EXPECT_TRUE(logTexts().empty());
    EXPECT_TRUE(shown().empty());
}

// A mod mounted by a script brings its prefabs as one mounted at the start does: its maps may name
// them and SpawnObject makes them. A prefab that cannot be read is named and the others mount.
TEST_F(GameSettingEffectsTest, MountProjectMountsTheModsPrefabsAndNamesThoseItCannotRead)
{
    const fs::path prefabs = temporaryFolder() / "mods" / "isle" / "prefabs";
    // Only rtw.json is a valid prefab: a is a list, b reuses the map's name, c misspells the
    // component class and twin repeats rtw's name.
    write(prefabs / "a.json", "[]");
    write(prefabs / "b.json", R"({"LocalAssetName": "isle/map/isle"})");
    write(prefabs / "c.json",
          R"({"LocalAssetName": "isle/prefab/typo", "Components": ["qsf::TransfromComponent"]})");
    write(prefabs / "rtw.json",
          R"({"LocalAssetName": "isle/prefab/rtw", "Components": ["qsf::TransformComponent"]})");
    write(prefabs / "twin.json", R"({"LocalAssetName": "isle/prefab/rtw"})");
    mountMods();
    // isle is not mounted yet, so its prefab cannot be spawned.
    run(std::vector<std::string>{"SpawnObject", "isle/prefab/rtw"});
    EXPECT_EQ(infoLines(), (std::vector<std::string>{"Asset is not valid"}));
    clearAll();

    run({"MountProject", "isle", "mounted"});
    const auto file = [&prefabs](const std::string& name) { return (prefabs / name).string(); };
    const std::string without = "; mod isle is mounted without this prefab";
    // The expectation fixes the report order as a, b, c, twin, and each report ends by saying the
    // mod mounts without that prefab.
    EXPECT_EQ(logTextsAt(qsf::LOG_ERROR),
              (std::vector<std::string>{
                  "prefab " + file("a.json") + " must be an object, not a list" + without,
                  "prefab " + file("b.json") + ": map " +
                      (temporaryFolder() / "mods" / "isle" / "maps" / "isle.json").string() +
                      " has the same \"LocalAssetName\" isle/map/isle" + without,
                  "prefab " + file("c.json") +
                      " names a component class that is not declared: qsf::TransfromComponent" + without,
                  "prefab " + file("twin.json") + ": prefab " + file("rtw.json") +
                      " has the same \"LocalAssetName\" isle/prefab/rtw" + without}));
    // Two assets: isle's map and the single valid prefab rtw.
    EXPECT_EQ(shown(), (std::vector<std::string>{"[PROJECT] isle: registered",
                                                 "[PROJECT] package isle: mounted with 2 assets"}));
    ASSERT_NE(qsf::mapfile::findMapAsset("isle/map/isle"), nullptr);

    log().clear();
    // Once mounted, the prefab spawns one entity that carries the TransformComponent it declares,
    // while the misspelt prefab never reaches the prefab manager.
    run({"SpawnObject", "isle/prefab/rtw", "made"});
    EXPECT_TRUE(infoLines().empty());
    const script::EntityIdList* made = handler->entityLists.find("made");
    ASSERT_NE(made, nullptr);
    ASSERT_EQ(made->size(), 1u);
    const qsf::Entity* rtw = host().getMainMap().getEntityById((*made)[0]);
    ASSERT_NE(rtw, nullptr);
    EXPECT_NE(rtw->getComponent<qsf::TransformComponent>(), nullptr);
    EXPECT_EQ(host().getPrefabManager().getPrefabByLocalAssetId(qsf::StringHash("isle/prefab/typo")),
              nullptr);
}

TEST_F(GameSettingEffectsTest, UnmountAssetUnmountsOneAssetOfAMountedPackage)
{
    // A prefab whose name hashes to 1, the harbour's global asset id: unmounting the harbour leaves it.
    write(temporaryFolder() / "mods" / "harbour" / "prefabs" / "one.json",
          R"({"LocalAssetName": "hx/prefab/ajzjaoby"})");
    mountMods();
    clearAll();
    handler->SetStringVariable("asset", "1");
    // With no argument the effect tries to parse "my number", which fails; the error is rebuilt
    // from boost's own message so the test does not depend on its wording.
    run({"UnmountAsset"});
    // Id 2 is isle's map, whose mod is not mounted, so this call gives the "not found" error.
    run(std::vector<std::string>{"UnmountAsset", "2"});
    // "svar(asset" yields "1", harbour's map, which is the only call that unmounts something.
    run(std::vector<std::string>{"UnmountAsset", "svar(asset"});
    std::string notANumber;
    try
    {
        boost::lexical_cast<std::uint64_t>(std::string("my number"));
    }
    catch (const boost::bad_lexical_cast& exception)
    {
        notANumber = exception.what();
    }
    const std::string notFound =
        "your provided Global Asset Id was not found or the mod which contains this asset is not mounted";
    EXPECT_EQ(
        logTextsAt(qsf::LOG_ERROR),
        (std::vector<std::string>{
            "Your provided Global Asset Id is not a number... " + notANumber + " (my number)", notFound}));
    EXPECT_EQ(shown(), (std::vector<std::string>{"[PROJECT] package harbour: asset 1 unmounted"}));
    EXPECT_EQ(qsf::AssetProxy("demo/map/harbour").getAsset(), nullptr);
    // The prefab whose hash equals 1 survives, so only the map asset is removed.
    EXPECT_NE(qsf::AssetProxy("hx/prefab/ajzjaoby").getAsset(), nullptr);

    log().clear();
    // The map with id 1 is already gone, so repeating the call now reports "not found".
    run(std::vector<std::string>{"UnmountAsset", "svar(asset"});
    EXPECT_EQ(logTextsAt(qsf::LOG_ERROR), (std::vector<std::string>{notFound}));
}

// A prefab, of a mod mounted at the start or by a script, and the game's animations are in packages
// but are not unmounted: what names a prefab was checked against it. The script's author is told so
// instead of seeing nothing happen.
TEST_F(GameSettingEffectsTest, UnmountAssetOfAPrefabOrAnAnimationWarnsAndKeepsIt)
{
    write(temporaryFolder() / "mods" / "harbour" / "prefabs" / "palm.json",
          R"({"LocalAssetName": "hx/prefab/palm"})");
    write(temporaryFolder() / "mods" / "isle" / "prefabs" / "rtw.json",
          R"({"LocalAssetName": "isle/prefab/rtw"})");
    mountMods();
    // isle is mounted by script here, so both ways of mounting a prefab are covered.
    run({"MountProject", "isle", "mounted"});
    // A prefab's global id comes from prefabGlobalAssetId over its name hash, while the animation
    // row uses the raw name hash as its id.
    const auto prefabId = [](const char* name) { return qsf::prefabGlobalAssetId(qsf::StringHash(name)); };
    struct Row
    {
        std::uint64_t id;
        std::string kind;
        std::string name;
    };
    for (const Row& row : {Row{prefabId("hx/prefab/palm"), "prefab", "hx/prefab/palm"},
                           Row{prefabId("isle/prefab/rtw"), "prefab", "isle/prefab/rtw"},
                           Row{qsf::StringHash("em5/skeleton/default/male_cheer"), "animation",
                               "em5/skeleton/default/male_cheer"}})
    {
        // Tags any failure with the row's name, since the loop runs the same checks three times.
        SCOPED_TRACE(row.name);
        clearAll();
        run(std::vector<std::string>{"UnmountAsset", std::to_string(row.id)});
        EXPECT_EQ(logTextsAt(qsf::LOG_WARNING),
                  (std::vector<std::string>{"UnmountAsset " + std::to_string(row.id) + ": the " + row.kind +
                                            " " + row.name + " cannot be unmounted, only a map can"}));
        EXPECT_TRUE(shown().empty());
        EXPECT_NE(qsf::AssetProxy::byGlobalAssetId(row.id).getAsset(), nullptr);
        if (row.kind == "prefab")
        {
            // Creating an object from the prefab still works, which shows the warning really left
            // the prefab usable.
            EXPECT_NE(host().getMainMap().createObjectByLocalPrefabAssetId(qsf::StringHash(row.name)),
                      nullptr);
        }
    }
}

TEST_F(GameSettingEffectsTest, SetLanguageSwitchesToALanguageTheGameShips)
{
    handler->SetStringVariable("language", "fr");
    // The call without arguments shows no language line.
    run({"SetLanguage"});
    run({"SetLanguage", "de", "false"});
    run({"SetLanguage", "svar(language", "true"});
    // "klingon" is not a language the game ships, so it is logged as an error and French stays
    // active.
    run(std::vector<std::string>{"SetLanguage", "klingon"});
    EXPECT_EQ(host().getLocalizationSystem().getLanguage(), "fr");
    EXPECT_EQ(shown(), (std::vector<std::string>{"[SETTINGS] language: de", "[SETTINGS] language: fr"}));
    EXPECT_EQ(logTextsAt(qsf::LOG_ERROR),
              (std::vector<std::string>{"Script was not able to set the language to klingon"}));
}

TEST_F(GameSettingEffectsTest, UnlockAchievementsSetsTheWriteLockAndTellsSteamOnRequest)
{
    qsf::game::AchievementSystem& achievements = em5::Plugin::getInstance()->getAchievementSystem();
    // With no arguments the write lock stays off and Steam is not told.
    run({"UnlockAchievements"});
    EXPECT_FALSE(achievements.isWriteLocked());
    EXPECT_TRUE(infoLines().empty());

    // With the arguments "false" and "true" the lock is set and Steam is told exactly once.
    run({"UnlockAchievements", "false", "true"});
    EXPECT_TRUE(achievements.isWriteLocked());
    EXPECT_EQ(infoLines(), (std::vector<std::string>{"tell steam api "}));
    EXPECT_EQ(achievements.getSteamApiRuntimeLinking()->getTimesTold(), 1);
}

TEST_F(GameSettingEffectsTest, SetMusicLevelSilencesAndRestoresTheMusic)
{
    // No DynamicMusicCompositorComponent exists yet, so nothing is shown.
    run(std::vector<std::string>{"SetMusicLevel", "2"});
    EXPECT_TRUE(shown().empty());

    auto* compositor =
        host().getMainMap().createEntityWithId(0)->createComponent<qsf::DynamicMusicCompositorComponent>();
    // 0.8 is the volume that later steps restore after level 0 silences the music.
    host().getAudioManager().getAudioSettingsGroup().setMixerChannelMusicVolume(0.8f);
    struct Step
    {
        std::string level;
        std::vector<std::string> shown;
    };
    // The steps share one compositor, so their order matters. "0" shows volume 0 and moves to
    // level 2. "2" is then already current, and "level" reads the numeric variable 3.
    const std::vector<Step> steps = {
        {"0",
         {"[MUSIC] maximum volume 0", "[MUSIC] level 1", "[MUSIC] new track of level 1", "[MUSIC] level 2",
          "[MUSIC] new track of level 2"}},
        // Already at level 2: the volume alone comes back.
        {"2", {"[MUSIC] maximum volume 0.8"}},
        {"level", {"[MUSIC] maximum volume 0.8", "[MUSIC] level 3", "[MUSIC] new track of level 3"}},
    };
    handler->SetNumericVariable("level", 3.0f);
    for (const Step& step : steps)
    {
        host().getShownEvents().clear();
        run(std::vector<std::string>{"SetMusicLevel", step.level});
        EXPECT_EQ(shown(), step.shown) << step.level;
    }
    // After the last step the maximum volume is back at the mixer's 0.8.
    EXPECT_FLOAT_EQ(compositor->getMaxMusicVolume(), 0.8f);
}

TEST_F(GameSettingEffectsTest, SetSimulatingModeChangesOnlyADifferentModeAndAlwaysLogs)
{
    // With no argument the mode does not change, but "do sth" is still logged, as for the second
    // call.
    run({"SetSimulatingMode"});
    EXPECT_TRUE(shown().empty());
    run(std::vector<std::string>{"SetSimulatingMode", "false"});
    EXPECT_FALSE(host().getMainMap().isSimulating());
    EXPECT_EQ(shown(), (std::vector<std::string>{"[MAP] simulation: off"}));
    EXPECT_EQ(infoLines(), (std::vector<std::string>{"do sth", "do sth"}));
}

TEST_F(GameSettingEffectsTest, ActivateLayerShowsOrHidesANamedLayer)
{
    qsf::Entity& lamp = host().getMainMap().createEntity();
    // The lamp's only link to the layer is its id being added here, which is enough for activation
    // to reach it.
    host().getMainMap().getLayerManager().getOrCreateLayer("Night lights").addEntityId(lamp.getId());
    handler->SetStringVariable("layer", "Night lights");
    run({"ActivateLayer", "false", "Night lights"});
    EXPECT_TRUE(lamp.isHidden());
    run({"ActivateLayer", "true", "svar(layer"});
    EXPECT_FALSE(lamp.isHidden());
    // A call with no layer name and one naming an unknown layer both change nothing and log
    // nothing.
    run(std::vector<std::string>{"ActivateLayer", "false"});
    run({"ActivateLayer", "false", "Day lights"});
    EXPECT_EQ(shown(), (std::vector<std::string>{"[LAYER] Night lights: deactivated",
                                                 "[ENTITY] " + std::to_string(lamp.getId()) + " hidden",
                                                 "[LAYER] Night lights: activated",
                                                 "[ENTITY] " + std::to_string(lamp.getId()) + " shown"}));
    EXPECT_TRUE(logTexts().empty());
}

} // namespace
