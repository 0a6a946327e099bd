#pragma once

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

    ModSystem& getModSystem() { return mModSystem; }

private:
    ModSystem mModSystem;
};

} // namespace em5
