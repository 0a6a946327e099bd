/*
 * Records which entity the drone view is seen from and announces it as a "[GUI]" line.
 */
#include "em5/gui/SEKDroneScanWindow.h"

#include "qsf/map/Entity.h"
#include "shown/ShownEvents.h"

#include <string>

namespace em5
{

void SEKDroneScanWindow::setCameraDrone(qsf::Entity& drone)
{
    mCameraDroneId = drone.getId();
    host::show("GUI", "drone view: seen from entity " + std::to_string(drone.getId()));
}

} // namespace em5
