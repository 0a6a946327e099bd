/*
 * Shows and hides HUD windows, printing a "[GUI]" line only on a real change of visibility, and
 * records the entity the drone view is seen from.
 */
#include "em5/gui/HudWindows.h"

#include "qsf/map/Entity.h"
#include "shown/ShownEvents.h"

#include <string>

namespace em5
{

void HudWindow::showFocused()
{
    // An already visible window only gains focus, without a second line.
    if (!isVisible())
    {
        host::show("GUI", mName + ": shown");
    }
    setVisible(true);
    mFocused = true;
}

void HudWindow::hide()
{
    if (isVisible())
    {
        host::show("GUI", mName + ": hidden");
    }
    setVisible(false);
    mFocused = false;
}

void SEKDroneScanWindow::setCameraDrone(qsf::Entity& drone)
{
    mCameraDroneId = drone.getId();
    host::show("GUI", "drone view: seen from entity " + std::to_string(drone.getId()));
}

} // namespace em5
