#pragma once

#include "em5/gui/CommandWindow.h"
#include "em5/gui/HostWindow.h"
#include "em5/gui/HudWindows.h"
#include "qsf/gui/GuiDocument.h"

namespace em5
{

class DebugGuiWindow : public qsf::GuiDocument
{
};

// The in-game HUD of the game's GUI application and its windows. The windows a player
// sees during play are shown from the start; the full-screen video and the in-game
// main menu are hidden.
class IngameHud
{
public:
    explicit IngameHud(qsf::GuiContext& context);

    SEKDroneScanWindow* getSEKDroneScanWindow() { return &mDroneScanWindow; }
    MiniMapWindow* getMiniMapWindow() { return &mMiniMapWindow; }
    DebugGuiWindow* getDebugGuiWindow() { return &mDebugGuiWindow; }
    qsf::GuiDocument* getSelectionWindowCommandable() { return &mSelectionWindowCommandable; }
    qsf::GuiDocument* getSelectionWindowVehicle() { return &mSelectionWindowVehicle; }
    qsf::GuiDocument* getCommandWindow() { return &mCommandWindow; }
    qsf::GuiDocument* getMenuBar() { return &mMenuBar; }
    qsf::GuiDocument* getObjectiveWindow() { return &mObjectiveWindow; }
    qsf::GuiDocument* getSupervisorWindow() { return &mSupervisorWindow; }
    qsf::GuiDocument* getUnitOverviewWindow() { return &mUnitOverviewWindow; }
    qsf::GuiDocument* getVehicleOrderBar() { return &mVehicleOrderBar; }
    qsf::GuiDocument* getVehicleOrderWindow() { return &mVehicleOrderWindow; }
    qsf::GuiDocument* getVehicleSelectionWindow() { return &mVehicleSelectionWindow; }
    qsf::GuiDocument* getWarblerFeedWindow() { return &mWarblerFeedWindow; }
    qsf::GuiDocument* getFullscreenVideoWindow() { return &mFullscreenVideoWindow; }
    qsf::GuiDocument* getIngameMainMenuWindow() { return &mIngameMainMenuWindow; }

    // The HUD's own windows as a whole; shown when a game starts.
    void showGui();
    void hideGui();
    bool isGuiShown() const { return mGuiShown; }

private:
    SEKDroneScanWindow mDroneScanWindow;
    MiniMapWindow mMiniMapWindow;
    DebugGuiWindow mDebugGuiWindow;
    HostWindow mSelectionWindowCommandable;
    HostWindow mSelectionWindowVehicle;
    CommandWindow mCommandWindow;
    HostWindow mMenuBar;
    HostWindow mObjectiveWindow;
    HostWindow mSupervisorWindow;
    HostWindow mUnitOverviewWindow;
    HostWindow mVehicleOrderBar;
    HostWindow mVehicleOrderWindow;
    HostWindow mVehicleSelectionWindow;
    HostWindow mWarblerFeedWindow;
    HostWindow mFullscreenVideoWindow;
    HostWindow mIngameMainMenuWindow;
    bool mGuiShown = true;
};

} // namespace em5
