#pragma once

#include "em5/gui/HudWindows.h"
#include "qsf/gui/GuiDocument.h"

namespace em5
{

class DebugGuiWindow : public qsf::GuiDocument
{
};

// The in-game HUD of the game's GUI application.
class IngameHud
{
public:
    SEKDroneScanWindow* getSEKDroneScanWindow() { return &mDroneScanWindow; }
    MiniMapWindow* getMiniMapWindow() { return &mMiniMapWindow; }
    DebugGuiWindow* getDebugGuiWindow() { return &mDebugGuiWindow; }

    // The HUD's own windows as a whole; shown when a game starts.
    void showGui();
    void hideGui();
    bool isGuiShown() const { return mGuiShown; }

private:
    SEKDroneScanWindow mDroneScanWindow;
    MiniMapWindow mMiniMapWindow;
    DebugGuiWindow mDebugGuiWindow;
    bool mGuiShown = true;
};

} // namespace em5
