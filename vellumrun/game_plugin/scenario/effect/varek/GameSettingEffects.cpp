/*
 * Implements effects that change engine-wide state: mounting a project, unmounting an asset, the
 * language, the achievement lock, the music level, simulation mode and layer visibility. The varek
 * factories read each effect's settings from fixed token positions into a record. The
 * ScenarioEffects_Varek methods later resolve text parameters through the handler and reach the
 * engine through the Qsf or em5 Plugin singletons. Most methods return quietly when a singleton or
 * target is missing, and only some failures are logged. MountProject is the only one that reports
 * back, through a script variable.
 */
#include "scenario/effect/varek/GameSettingEffects.h"

#include "plugin/Log.h"
#include "scenario/effect/EffectHelpers.h"
#include "scenario/effect/varek/ScenarioEffects_Varek.h"
#include "scenario/runtime/ScenarioHandler.h"

#include "em5/plugin/Plugin.h"
#include "qsf/Qsf.h"
#include "qsf/asset/AssetProxy.h"
#include "qsf/asset/ProjectManager.h"
#include "qsf/audio/DynamicMusicCompositorComponent.h"
#include "qsf/base/NamedIdentifier.h"
#include "qsf/game/AchievementSystem.h"

#include <boost/lexical_cast.hpp>

#include <cstdint>
#include <string>

namespace script
{

namespace varek
{

namespace
{
// Used as the description of both createMountProject and createSetLanguage.
const char* const MOUNT_DESCRIPTION = "Mount a project like em20years or a mod";
} // namespace

Effect* createMountProject(const Tokens& tokens)
{
    auto* record = newRecord<MountProjectEffect>("Units", MOUNT_DESCRIPTION);
    record->projectName =
        readText(tokens, 1, "em20", "ProjectName",
                 "Name of the project you want to mount. Notice this wont load *.dll files");
    // Token 2 names the variable that MountProject sets to 1 or 0.
    record->resultVariable = readText(tokens, 2, "my_var_1", "Success Indicator Variable",
                                      "This variable will be set to 1 on success and 0 in case off failure");
    return record;
}

Effect* createUnmountAsset(const Tokens& tokens)
{
    auto* record = newRecord<UnmountAssetEffect>("Units", "Unmount an asset like a map");
    // The id stays text at this point. UnmountAsset converts it to a number only when the effect
    // runs, so a string variable can supply it.
    record->globalAssetId =
        readText(tokens, 1, "my number", "Global Asset Ids",
                 "Notice that STRINGVARIABLES are supported, but float variables are not (as "
                 "they are not uint64 compatible)");
    return record;
}

Effect* createSetLanguage(const Tokens& tokens)
{
    auto* record = newRecord<SetLanguageEffect>("Units", MOUNT_DESCRIPTION);
    record->language =
        readText(tokens, 1, "de", "Language", "en- English, de-Ggerman,... This are the most important ones");
    record->force =
        readFlag(tokens, 2, true, "force", "If you want to force the language change set it to true");
    return record;
}

Effect* createUnlockAchievements(const Tokens& tokens)
{
    auto* record = newRecord<UnlockAchievementsEffect>(
        "General", "Removes the writelock for achivements and is able to tell steam about your progress");
    record->removeLock = readFlag(tokens, 1, true, "remove lock", "removes the write lock");
    record->tellSteam = readFlag(tokens, 2, false, "Tell Steam about progress",
                                 "set to true if you want to tell steam NOW about your achievements");
    return record;
}

Effect* createSetMusicLevel(const Tokens& tokens)
{
    auto* record = newRecord<SetMusicLevelEffect>(
        "General",
        "Sets the music level. When 0 is set as musiclevel you wont hear any music until the level ist "
        "set to another value");
    record->musicLevel =
        readText(tokens, 1, "1", "MusicLevel", "0,1,2 or 3 . Not sure if other values are allowed");
    return record;
}

Effect* createSetSimulatingMode(const Tokens& tokens)
{
    // The record type is EnableFirefighterChangeSuitEffect, and only its enable field is filled,
    // from token 1.
    auto* record = newRecord<EnableFirefighterChangeSuitEffect>(
        "General", "Calls the onSetSimulating Message of all Components");
    record->enable = readFlag(tokens, 1, true, "Enable Simulation", "Let it fly");
    return record;
}

Effect* createActivateLayer(const Tokens& tokens)
{
    auto* record = newRecord<ActivateLayerEffect>("General", "Sets a layer visible or not");
    record->enable =
        readFlag(tokens, 1, true, "Enable",
                 "Set it to true if you want to show the layer and false if you want to hide it");
    record->layerName = readText(tokens, 2, "unknown_layer", "Layername", "The Name of the Layer");
    return record;
}

} // namespace varek

using namespace varek;

void ScenarioEffects_Varek::MountProject(MountProjectEffect& record, const EffectContext&)
{
    qsf::Qsf* host = qsf::Qsf::instance();
    // Without the Qsf instance, or without a registered "em5" project, the effect does nothing and
    // the result variable keeps its old value.
    if (host == nullptr)
    {
        return;
    }
    qsf::ProjectManager& projects = host->getAssetSystem().getProjectManager();
    const qsf::Project* game = projects.getProject(qsf::NamedIdentifier("em5"));
    if (game == nullptr)
    {
        return;
    }
    const std::string name = record.projectName.resolvedText(*handler);
    // The project is looked up under "data/" plus the resolved name, with the em5 project's base
    // directory as the base. For example, "em20" gives "data/em20".
    qsf::Project* project =
        projects.registerSingleProjectFromFileSystem(name, "data/" + name, game->getBaseDirectory());
    if (project == nullptr)
    {
        printLog(qsf::LOG_INFO, "project was not found " + name);
        // The variable is written whether or not the project was found, so a script can branch on
        // it afterwards.
        record.resultVariable.setNumber(*handler, 0.0f);
        return;
    }
    printLog(qsf::LOG_INFO, "project was  found " + name);
    record.resultVariable.setNumber(*handler, 1.0f);
    // Every asset package of the newly registered project is mounted, after the variable has been
    // set to 1.
    for (qsf::AssetPackage* package : project->getAssetPackageList())
    {
        package->mount();
    }
}

void ScenarioEffects_Varek::UnmountAsset(UnmountAssetEffect& record, const EffectContext&)
{
    const std::string text = record.globalAssetId.resolvedText(*handler);
    std::uint64_t globalAssetId = 0;
    try
    {
        // lexical_cast takes only the whole text as a number. An empty text, or a partly numeric
        // one such as "12a", throws and is logged together with the text.
        globalAssetId = boost::lexical_cast<std::uint64_t>(text);
    }
    catch (const boost::bad_lexical_cast& exception)
    {
        printLog(qsf::LOG_ERROR, "Your provided Global Asset Id is not a number... " +
                                     std::string(exception.what()) + " (" + text + ")");
        return;
    }
    const qsf::AssetProxy asset = qsf::AssetProxy::byGlobalAssetId(globalAssetId);
    // A proxy with no asset means no loaded package knows the id; the case is logged and nothing
    // is unmounted.
    if (asset.getAsset() == nullptr)
    {
        printLog(qsf::LOG_ERROR, "your provided Global Asset Id was not found or the mod which contains this "
                                 "asset is not mounted");
        return;
    }
    // The unmount goes through the package that owns the asset, using the same id.
    if (qsf::AssetPackage* package = asset.getAssetPackage(); package != nullptr)
    {
        package->unmountAssetByGlobalAssetId(globalAssetId);
    }
}

void ScenarioEffects_Varek::SetLanguage(SetLanguageEffect& record, const EffectContext&)
{
    qsf::Qsf* host = qsf::Qsf::instance();
    const std::string language = record.language.resolvedText(*handler);
    // The error is logged only when the host exists and setLanguage returns false. With no host,
    // nothing happens at all.
    if (host != nullptr && !host->getLocalizationSystem().setLanguage(language, record.force))
    {
        printLog(qsf::LOG_ERROR, "Script was not able to set the language to " + language);
    }
}

void ScenarioEffects_Varek::UnlockAchievements(UnlockAchievementsEffect& record, const EffectContext&)
{
    em5::Plugin* game = em5::Plugin::getInstance();
    if (game == nullptr)
    {
        return;
    }
    qsf::game::AchievementSystem& achievements = game->getAchievementSystem();
    // The write lock is set to the inverse of removeLock: true unlocks it, and false locks it
    // again.
    achievements.setWriteLock(!record.removeLock);
    if (record.tellSteam)
    {
        printLog(qsf::LOG_INFO, "tell steam api ");
        // Once tellSteam is set, the info line is logged either way. Steam itself is told only
        // when the achievement system has a Steam linking.
        if (qsf::game::SteamApiRuntimeLinking* steam = achievements.getSteamApiRuntimeLinking();
            steam != nullptr)
        {
            steam->tellSteamAboutAllAchievements();
        }
    }
}

void ScenarioEffects_Varek::SetMusicLevel(SetMusicLevelEffect& record, const EffectContext&)
{
    // musicLevel is read as a number, so a variable can supply it.
    const float level = record.musicLevel.number(*handler);
    qsf::Qsf* host = qsf::Qsf::instance();
    // The compositor is a component of the main map's core entity, and any missing link in that
    // chain ends the effect.
    const qsf::Entity* core = host != nullptr ? host->getMainMap().getCoreEntity() : nullptr;
    auto* compositor = core != nullptr ? core->getComponent<qsf::DynamicMusicCompositorComponent>() : nullptr;
    if (compositor == nullptr)
    {
        return;
    }
    if (level == 0.0f)
    {
        // Silence: the volume stays at 0 until a level other than 0 restores it.
        compositor->setMaxMusicVolume(0.0f);
        // Two level changes, each followed by changeMusicTrack, leave the compositor at level 2
        // with the volume already at 0.
        compositor->setMusicLevel(1);
        compositor->changeMusicTrack();
        compositor->setMusicLevel(2);
        compositor->changeMusicTrack();
        return;
    }
    // Every non-zero level first restores the maximum volume from the mixer's music volume
    // setting, which undoes a silence set by level 0.
    compositor->setMaxMusicVolume(
        host->getAudioManager().getAudioSettingsGroup().getMixerChannelMusicVolume());
    // The track is left alone when the current level already equals the requested one. The
    // comparison is on floats, so a request of 2.7 against a current level of 2 differs, and leads
    // to setMusicLevel(2) and a track change.
    if (static_cast<float>(compositor->getMusicLevel()) == level)
    {
        return;
    }
    compositor->setMusicLevel(truncateToInt32(level));
    compositor->changeMusicTrack();
}

void ScenarioEffects_Varek::SetSimulatingMode(EnableFirefighterChangeSuitEffect& record, const EffectContext&)
{
    // The mode is set only when it differs from the map's current simulating state.
    if (qsf::Qsf* host = qsf::Qsf::instance();
        host != nullptr && host->getMainMap().isSimulating() != record.enable)
    {
        host->getMainMap().setSimulatingMode(record.enable);
    }
    // This line is logged on every call, including when the mode was unchanged or there was no
    // host.
    printLog(qsf::LOG_INFO, "do sth");
}

void ScenarioEffects_Varek::ActivateLayer(ActivateLayerEffect& record, const EffectContext&)
{
    qsf::Qsf* host = qsf::Qsf::instance();
    // The layer is found by its resolved name; a missing host or a missing layer ends the effect.
    qsf::Layer* layer = host != nullptr ? host->getMainMap().getLayerManager().getLayerByName(
                                              qsf::NamedIdentifier(record.layerName.resolvedText(*handler)))
                                        : nullptr;
    if (layer == nullptr)
    {
        return;
    }
    if (record.enable)
    {
        layer->activateLayer();
    }
    else
    {
        // Hiding passes false to deactivateLayer, while showing calls activateLayer with no
        // argument.
        layer->deactivateLayer(false);
    }
}

} // namespace script
