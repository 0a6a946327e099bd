#pragma once

#include "em5/gui/SEKDroneScanWindow.h"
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
    DebugGuiWindow* getDebugGuiWindow() { return &mDebugGuiWindow; }
    SEKDroneScanWindow* getSEKDroneScanWindow() { return &mDroneScanWindow; }
    MiniMapWindow* getMiniMapWindow() { return &mMiniMapWindow; }

private:
    DebugGuiWindow mDebugGuiWindow;
    SEKDroneScanWindow mDroneScanWindow;
    MiniMapWindow mMiniMapWindow;
};

} // namespace em5
