#include "em5/application/ZavudavorEda.h"

#include "shown/ShownEvents.h"

namespace em5
{

ZavudavorEda::ZavudavorEda() : mIngameHud(std::make_unique<IngameHud>(mGuiContext))
{
    makeMenusAndLoadingScreen();
}

void ZavudavorEda::makeMenusAndLoadingScreen()
{
    mMainMenuManager = std::make_unique<MainMenuManager>(mGuiContext);
    mLoadingScreen = std::make_unique<HostWindow>(mGuiContext, "em5/gui/loading_screen.rml", false);
}

void ZavudavorEda::startNewGame()
{
    // Each window is made anew, which adds it behind all others in the context, and then the old
    // one leaves: made in the order of the start (the HUD, the menus, the loading screen), they
    // are listed as they were then.
    if (mIngameHud != nullptr)
    {
        const bool wasHidden = !mIngameHud->isGuiShown();
        mIngameHud = std::make_unique<IngameHud>(mGuiContext);
        if (wasHidden)
        {
            mIngameHud->showGui();
        }
    }
    makeMenusAndLoadingScreen();
    mShownHints.clear();
    if (!mMouseCursorShown)
    {
        showMouseCursor(true);
    }
    resetMouseCursor();
}

void ZavudavorEda::showMouseCursor(bool show)
{
    mMouseCursorShown = show;
    host::show("GUI", show ? "mouse cursor: shown" : "mouse cursor: hidden");
}

void ZavudavorEda::setMouseCursor(const std::string& name)
{
    if (name != mMouseCursor)
    {
        mMouseCursor = name;
        host::show("GUI", name.empty() ? "mouse cursor: default" : "mouse cursor: icon " + name);
    }
}

} // namespace em5
