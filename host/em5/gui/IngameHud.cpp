#include "em5/gui/IngameHud.h"

#include "shown/ShownEvents.h"

namespace em5
{

void IngameHud::showGui()
{
    mGuiShown = true;
    host::show("GUI", "in-game HUD: shown");
}

void IngameHud::hideGui()
{
    mGuiShown = false;
    host::show("GUI", "in-game HUD: hidden");
}

} // namespace em5
