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

private:
    DebugGuiWindow mDebugGuiWindow;
};

} // namespace em5
