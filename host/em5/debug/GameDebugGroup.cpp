/*
 * Holds the game's switch for freeplay events, reached through the running plug-in, and shows each
 * change as an [EVENT] line.
 */
#include "em5/debug/GameDebugGroup.h"

#include "em5/plugin/Plugin.h"
#include "shown/ShownEvents.h"

namespace em5
{

GameDebugGroup& GameDebugGroup::getInstanceSafe()
{
    return Plugin::getInstanceSafe().getGameDebugGroup();
}

void GameDebugGroup::setActiveFreeplay(bool active)
{
    mActiveFreeplay = active;
    host::show("EVENT", active ? "freeplay events on" : "freeplay events off");
}

} // namespace em5
