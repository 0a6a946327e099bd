/*
 * Builds the in-game HUD by loading each host window from its RML file, and tracks whether the HUD
 * as a whole is shown. Each change is announced as a "[GUI]" line.
 */
#include "em5/gui/IngameHud.h"

#include "shown/ShownEvents.h"

namespace em5
{

// Members are initialised in declaration order, not in the order of this list. The drone view,
// minimap and debug window take no context and are built first.
IngameHud::IngameHud(qsf::GuiContext& context)
    : mSelectionWindowCommandable(context, "em5/gui/ingamehud/selection_commandable.rml", true),
      mSelectionWindowVehicle(context, "em5/gui/ingamehud/selection_vehicle.rml", true),
      mCommandWindow(context), mMenuBar(context, "em5/gui/ingamehud/menu_bar.rml", true),
      mObjectiveWindow(context, "em5/gui/ingamehud/objective_window.rml", true),
      mSupervisorWindow(context, "em5/gui/ingamehud/supervisor_window.rml", true),
      mUnitOverviewWindow(context, "em5/gui/ingamehud/unit_overview.rml", true),
      mVehicleOrderBar(context, "em5/gui/ingamehud/vehicle_order_bar.rml", true),
      mVehicleOrderWindow(context, "em5/gui/ingamehud/vehicle_order_window.rml", true),
      mVehicleSelectionWindow(context, "em5/gui/ingamehud/vehicle_selection.rml", true),
      mWarblerFeedWindow(context, "em5/gui/ingamehud/warbler_feed.rml", true),
      mFullscreenVideoWindow(context, "em5/gui/ingamehud/fullscreen_video.rml", false),
      mIngameMainMenuWindow(context, "em5/gui/ingamehud/ingame_main_menu.rml", false)
{
}

void IngameHud::showGui()
{
    // The flag and the line change unconditionally, so showing the HUD twice prints the line
    // twice.
    mGuiShown = true;
    host::show("GUI", "in-game HUD: shown");
}

void IngameHud::hideGui()
{
    mGuiShown = false;
    host::show("GUI", "in-game HUD: hidden");
}

} // namespace em5
