#include "scenario/effect/varek/GameSettingEffects.h"

namespace script::varek
{

namespace
{
const char* const MOUNT_DESCRIPTION = "Mount a project like em20years or a mod";
} // namespace

Effect* createMountProject(const Tokens& tokens)
{
    auto* record = newRecord<MountProjectEffect>("Units", MOUNT_DESCRIPTION);
    record->projectName =
        readText(tokens, 1, "em20", "ProjectName",
                 "Name of the project you want to mount. Notice this wont load *.dll files");
    record->resultVariable = readText(tokens, 2, "my_var_1", "Success Indicator Variable",
                                      "This variable will be set to 1 on success and 0 in case off failure");
    return record;
}

Effect* createUnmountAsset(const Tokens& tokens)
{
    auto* record = newRecord<UnmountAssetEffect>("Units", "Unmount an asset like a map");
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
    record->force = readFlag(tokens, 2, true, "force");
    return record;
}

Effect* createUnlockAchievements(const Tokens& tokens)
{
    auto* record = newRecord<UnlockAchievementsEffect>(
        "General", "Removes the writelock for achivements and is able to tell steam about your progress");
    record->removeLock = readFlag(tokens, 1, true, "remove lock");
    record->tellSteam = readFlag(tokens, 2, false, "Tell Steam about progress");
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
    auto* record = newRecord<EnableFirefighterChangeSuitEffect>(
        "General", "Calls the onSetSimulating Message of all Components");
    record->enable = readFlag(tokens, 1, true, "Enable Simulation");
    return record;
}

Effect* createActivateLayer(const Tokens& tokens)
{
    auto* record = newRecord<ActivateLayerEffect>("General", "Sets a layer visible or not");
    record->enable = readFlag(tokens, 1, true, "Enable");
    record->layerName = readText(tokens, 2, "unknown_layer", "Layername", "The Name of the Layer");
    return record;
}

} // namespace script::varek
