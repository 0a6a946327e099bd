#pragma once

#include "em5/freeplay/FreeplaySystem.h"
#include "em5/mod/ModSystem.h"
#include "qsf/base/UniqueInstance.h"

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

private:
    ModSystem mModSystem;
    FreeplaySystem mFreeplaySystem;
};

} // namespace em5
