#pragma once

namespace qsf
{
class Qsf;
}

namespace host::runner
{

// Between frames, carries out the game start that a script asked for last: the running game
// ends, the map the session is set up for is loaded and the new game starts. A map no
// mounted mod holds is refused and the game goes on; a map that cannot be read is found so
// before the running game ends, touching nothing of it, and throws (play stops). Each step is
// shown as "[MAP] ...". A peer of a session that moves warns that the other peer is not moved
// with it.
void switchMapWhenAsked(qsf::Qsf& host);

// The game shows the main map through its first camera; called whenever the main map
// is loaded, since loading destroys the camera shown before.
void showMainMapThroughItsFirstCamera(qsf::Qsf& host);

} // namespace host::runner
