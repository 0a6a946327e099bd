#pragma once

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

    // The HUD's own windows as a whole; shown when a game starts.
    void showGui();
    void hideGui();
    bool isGuiShown() const { return mGuiShown; }

private:
    DebugGuiWindow mDebugGuiWindow;
    bool mGuiShown = true;
};

} // namespace em5
