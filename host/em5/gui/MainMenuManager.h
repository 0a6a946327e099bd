#pragma once

#include "em5/gui/HostWindow.h"

namespace em5
{

// The game's main menu and its windows, hidden while a game runs. Loading and hiding
// the menu is what a test reads.
class MainMenuManager
{
public:
    explicit MainMenuManager(qsf::GuiContext& context);

    qsf::GuiDocument* getMainMenuWindow() { return &mMainMenuWindow; }
    qsf::GuiDocument* getVideoPlayerWindow() { return &mVideoPlayerWindow; }
    qsf::GuiDocument* getSelectCampaignWindow() { return &mSelectCampaignWindow; }
    qsf::GuiDocument* getFreeplayWindow() { return &mFreeplayWindow; }
    qsf::GuiDocument* getBaseLayer() { return &mBaseLayer; }
    qsf::GuiDocument* getAccountStatusTitleWindow() { return &mAccountStatusTitleWindow; }
    qsf::GuiDocument* getAccountStatusWindow() { return &mAccountStatusWindow; }
    qsf::GuiDocument* getStartGameWindow() { return &mStartGameWindow; }

    void loadGui();
    void hideGui();
    bool isGuiLoaded() const { return mGuiLoaded; }

private:
    HostWindow mMainMenuWindow;
    HostWindow mVideoPlayerWindow;
    HostWindow mSelectCampaignWindow;
    HostWindow mFreeplayWindow;
    HostWindow mBaseLayer;
    HostWindow mAccountStatusTitleWindow;
    HostWindow mAccountStatusWindow;
    HostWindow mStartGameWindow;
    bool mGuiLoaded = false;
};

} // namespace em5
