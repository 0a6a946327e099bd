#pragma once

#include "em5/freeplay/FreeplayEventManager.h"

namespace em5
{

// The game's freeplay: its events.
class FreeplaySystem
{
public:
    FreeplayEventManager& getEventManager() { return mEventManager; }

private:
    FreeplayEventManager mEventManager;
};

} // namespace em5
