#pragma once

namespace qsf
{
class Qsf;
}

namespace host::runner
{

// Between frames, carries out a game start that a script asked for: the running game
// ends, the map the session is set up for is loaded and the new game starts. A map no
// mounted mod holds is refused and the game goes on. Each step is shown as "[MAP] ...".
// The host of a session warns that its client is not moved with it.
void switchMapWhenAsked(qsf::Qsf& host);

// The game shows the main map through its first camera; called whenever the main map
// is loaded, since loading destroys the camera shown before.
void showMainMapThroughItsFirstCamera(qsf::Qsf& host);

} // namespace host::runner
