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
    // The HUD first, then the menus and the loading screen, each taking the old one's place, so
    // the context lists them as it did at the start.
    if (mIngameHud != nullptr)
    {
        const bool wasHidden = !mIngameHud->isGuiShown();
        mIngameHud.reset();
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
