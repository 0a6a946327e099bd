#pragma once

#include "qsf/gui/GuiDocument.h"

namespace em5
{

// The game's main menu. The stand-in's window is loaded from no file; loading and
// hiding the menu is what a test reads.
class MainMenuManager
{
public:
    qsf::GuiDocument* getMainMenuWindow() { return &mMainMenuWindow; }
    void loadGui();
    void hideGui();
    bool isGuiLoaded() const { return mGuiLoaded; }

private:
    qsf::GuiDocument mMainMenuWindow;
    bool mGuiLoaded = false;
};

} // namespace em5
