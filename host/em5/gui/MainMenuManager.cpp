/*
 * Builds the main menu's windows, each loaded hidden from its RML file, and marks the menu loaded
 * or hides it with a "[GUI]" line.
 */
#include "em5/gui/MainMenuManager.h"

#include "shown/ShownEvents.h"

namespace em5
{

MainMenuManager::MainMenuManager(qsf::GuiContext& context)
    : mMainMenuWindow(context, "em5/gui/mainmenu/main_menu.rml", false),
      mVideoPlayerWindow(context, "em5/gui/mainmenu/video_player.rml", false),
      mSelectCampaignWindow(context, "em5/gui/mainmenu/select_campaign.rml", false),
      mFreeplayWindow(context, "em5/gui/mainmenu/freeplay.rml", false),
      mBaseLayer(context, "em5/gui/mainmenu/base_layer.rml", false),
      mAccountStatusTitleWindow(context, "em5/gui/mainmenu/account_status_title.rml", false),
      mAccountStatusWindow(context, "em5/gui/mainmenu/account_status.rml", false),
      mStartGameWindow(context, "em5/gui/mainmenu/start_game.rml", false)
{
}

void MainMenuManager::loadGui()
{
    // Loading only sets the flag; no window becomes visible here.
    mGuiLoaded = true;
    host::show("GUI", "main menu: loaded");
}

void MainMenuManager::hideGui()
{
    // Only the main menu window itself is hidden; the other menu windows keep their visibility.
    mMainMenuWindow.hide();
    host::show("GUI", "main menu: hidden");
}

} // namespace em5
