#pragma once

#include "em5/account/AccountManager.h"
#include "em5/application/Application.h"
#include "em5/gui/IngameHud.h"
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

    ZavudavorEda() : mIngameHud(std::make_unique<IngameHud>()) {}

    // Null without an in-game HUD.
    IngameHud* getIngameHud() { return mIngameHud.get(); }
    void setIngameHudPresent(bool present);

    qsf::RenderWindow& getRenderWindow() { return mRenderWindow; }
    AccountManager& getAccountManager() { return mAccountManager; }
    // The GUI's view of the mouse over the render window.
    qsf::GuiContext& getGuiContext() { return mGuiContext; }

    // Hints the game showed, in order.
    std::vector<ShownHint>& getShownHints() { return mShownHints; }

    // The name of the cursor icon; empty for the default cursor.
    void setMouseCursor(const std::string& name) { mMouseCursor = name; }
    const std::string& getMouseCursor() const { return mMouseCursor; }

private:
    std::unique_ptr<IngameHud> mIngameHud;
    qsf::RenderWindow mRenderWindow;
    AccountManager mAccountManager;
    qsf::GuiContext mGuiContext{mRenderWindow};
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
        mIngameHud = std::make_unique<IngameHud>();
    }
}

} // namespace em5
