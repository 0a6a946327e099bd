#pragma once

#include "scenario/effect/varek/VarekParameters.h"
#include "scenario/effect/varek/VehicleAndOtherEffects.h"

namespace script::varek
{

struct MountProjectEffect : Effect
{
    std::string projectName;
    std::string resultVariable;
};

struct UnmountAssetEffect : Effect
{
    std::string globalAssetId;
};

struct SetLanguageEffect : Effect
{
    std::string language;
    bool force = true;
};

struct UnlockAchievementsEffect : Effect
{
    bool removeLock = true;
    bool tellSteam = false;
};

struct SetMusicLevelEffect : Effect
{
    std::string musicLevel;
};

struct ActivateLayerEffect : Effect
{
    bool enable = true;
    std::string layerName;
};

Effect* createMountProject(const Tokens& tokens);
Effect* createUnmountAsset(const Tokens& tokens);
Effect* createSetLanguage(const Tokens& tokens);
Effect* createUnlockAchievements(const Tokens& tokens);
Effect* createSetMusicLevel(const Tokens& tokens);
// Its record is EnableFirefighterChangeSuitEffect.
Effect* createSetSimulatingMode(const Tokens& tokens);
Effect* createActivateLayer(const Tokens& tokens);

} // namespace script::varek
