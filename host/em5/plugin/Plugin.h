#pragma once

#include "em5/debug/GameDebugGroup.h"
#include "em5/freeplay/FreeplaySystem.h"
#include "em5/mod/ModSystem.h"
#include "qsf/base/UniqueInstance.h"
#include "qsf/game/AchievementSystem.h"

namespace em5
{

// The game module's plug-in object. It exists as long as the host, in the editor
// and in a game alike.
class Plugin : public qsf::UniqueInstance<Plugin>
{
public:
    Plugin() = default;

    // The plug-in object of the running host; the host always has one.
    static Plugin& getInstanceSafe() { return *getInstance(); }

    ModSystem& getModSystem() { return mModSystem; }
    FreeplaySystem& getFreeplaySystem() { return mFreeplaySystem; }
    GameDebugGroup& getGameDebugGroup() { return mGameDebugGroup; }
    qsf::game::AchievementSystem& getAchievementSystem() { return mAchievementSystem; }

private:
    ModSystem mModSystem;
    FreeplaySystem mFreeplaySystem;
    GameDebugGroup mGameDebugGroup;
    qsf::game::AchievementSystem mAchievementSystem;
};

} // namespace em5
