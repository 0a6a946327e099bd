#include "em5/gui/MainMenuManager.h"

#include "shown/ShownEvents.h"

namespace em5
{

void MainMenuManager::loadGui()
{
    mGuiLoaded = true;
    host::show("GUI", "main menu: loaded");
}

void MainMenuManager::hideGui()
{
    mMainMenuWindow.hide();
    host::show("GUI", "main menu: hidden");
}

} // namespace em5
