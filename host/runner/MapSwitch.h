#pragma once

#include "qsf/map/MapFile.h"

#include <functional>

namespace qsf
{
class Qsf;
}

namespace host::runner
{

// The one way a game starts, at the host's start and at a switch alike: `map` (none: no map) is
// built into the fresh main map, which the game shows through its first camera; `onBuilt` runs,
// and in a game the game's start is announced (GAME_STARTUP_FINISHED).
void startGameOnMap(qsf::Qsf& host, const qsf::mapfile::MapAssetDescription* map,
                    const std::function<void()>& onBuilt = {});

// Between frames, carries out the game start that a script asked for last: the running game
// ends, and a new game starts on the map the session is set up for. A map no mounted mod holds
// is refused and the game goes on; a map that cannot be read is found so before the running
// game ends, touching nothing of it, and throws (play stops). Each step is shown as
// "[MAP] ...". A peer of a session that moves warns that the other peer is not moved with it.
// True when a new game started.
bool switchMapWhenAsked(qsf::Qsf& host);

// The game shows the main map through its first camera; called whenever the main map is built,
// since building destroys the camera shown before.
void showMainMapThroughItsFirstCamera(qsf::Qsf& host);

} // namespace host::runner
