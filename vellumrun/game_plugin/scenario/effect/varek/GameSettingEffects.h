/*
 * Declares the records for the game-setting effects and their factories. Each record holds what
 * its factory read from the tokens. SetSimulatingMode has no record of its own here.
 */
#pragma once

#include "scenario/effect/varek/VarekParameters.h"
#include "scenario/effect/varek/VehicleAndOtherEffects.h"

namespace script::varek
{

struct MountProjectEffect : Effect
{
    Parameter projectName;
    // Names the script variable that MountProject sets to 1 on success and to 0 when no project
    // was found.
    Parameter resultVariable;
};

struct UnmountAssetEffect : Effect
{
    // Kept as text and parsed to a uint64 only when the effect runs.
    Parameter globalAssetId;
};

struct SetLanguageEffect : Effect
{
    Parameter language;
    // Passed on unchanged to the localization system's setLanguage.
    bool force = true;
};

struct UnlockAchievementsEffect : Effect
{
    // The achievement write lock is set to the negation of this flag.
    bool removeLock = true;
    bool tellSteam = false;
};

struct SetMusicLevelEffect : Effect
{
    Parameter musicLevel;
};

struct ActivateLayerEffect : Effect
{
    bool enable = true;
    Parameter layerName;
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
