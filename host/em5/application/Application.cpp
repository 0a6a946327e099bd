#include "em5/application/Application.h"

namespace em5
{

void Application::triggerStartGame()
{
    // Shown when carried out: of several requests in one frame only the last is.
    mStartGameRequested = true;
}

} // namespace em5
