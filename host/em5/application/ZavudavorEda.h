#pragma once

#include "em5/account/AccountManager.h"
#include "em5/application/Application.h"
#include "em5/gui/IngameHud.h"
#include "em5/gui/MainMenuManager.h"
#include "qsf/base/UniqueInstance.h"
#include "qsf/gui/GuiContext.h"
#include "qsf/time/Time.h"
#include "qsf/window/RenderWindow.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace em5
{

// The game's GUI application; exists in a game and while only the game GUI runs.
// It has an in-game HUD unless the host runs without one.
class ZavudavorEda : public Application, public qsf::UniqueInstance<ZavudavorEda>
{
public:
    struct ShownHint
    {
        std::string text;
        std::uint32_t argument;
        qsf::Time time;
    };

    ZavudavorEda();

    // Null without an in-game HUD.
    IngameHud* getIngameHud() { return mIngameHud.get(); }
    void setIngameHudPresent(bool present);

    qsf::RenderWindow& getRenderWindow() { return mRenderWindow; }
    AccountManager& getAccountManager() { return mAccountManager; }
    // The GUI's view of the mouse over the render window and its documents.
    qsf::GuiContext& getGuiContext() { return mGuiContext; }
    MainMenuManager* getMainMenuManager() { return mMainMenuManager.get(); }
    // Hidden while a game runs.
    qsf::GuiDocument* getLoadingScreen() { return mLoadingScreen.get(); }

    // Another game starts: the game's windows are made again as at the first start (what
    // scripts changed of them goes; a hidden HUD shows as shown again), no hint is shown yet,
    // and the cursor is the default one, shown.
    void startNewGame();

    // The in-game HUD's windows, shown or hidden; nothing without a HUD.
    void showIngameHud();
    void hideIngameHud();
    void showMouseCursor(bool show);
    bool isMouseCursorShown() const { return mMouseCursorShown; }

    // Hints the game showed, in order.
    std::vector<ShownHint>& getShownHints() { return mShownHints; }

    // The name of the cursor icon; empty for the default cursor. A change is shown as
    // "[GUI] mouse cursor: icon <name>" (or "default").
    void setMouseCursor(const std::string& name);
    void resetMouseCursor() { setMouseCursor(""); }
    const std::string& getMouseCursor() const { return mMouseCursor; }

private:
    void makeMenusAndLoadingScreen();

    // Declared first: documents of the menus and the HUD leave the context when they go.
    qsf::RenderWindow mRenderWindow;
    AccountManager mAccountManager;
    qsf::GuiContext mGuiContext{mRenderWindow};
    std::unique_ptr<IngameHud> mIngameHud;
    std::unique_ptr<MainMenuManager> mMainMenuManager;
    std::unique_ptr<HostWindow> mLoadingScreen;
    bool mMouseCursorShown = true;
    std::vector<ShownHint> mShownHints;
    std::string mMouseCursor;
};

inline void ZavudavorEda::setIngameHudPresent(bool present)
{
    if (!present)
    {
        mIngameHud.reset();
    }
    else if (mIngameHud == nullptr)
    {
        mIngameHud = std::make_unique<IngameHud>(mGuiContext);
    }
}

inline void ZavudavorEda::showIngameHud()
{
    if (mIngameHud != nullptr)
    {
        mIngameHud->showGui();
    }
}

inline void ZavudavorEda::hideIngameHud()
{
    if (mIngameHud != nullptr)
    {
        mIngameHud->hideGui();
    }
}

} // namespace em5
