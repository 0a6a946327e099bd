/*
 * Sets the cloud-sync pause flag and shows each change as a SETTINGS line.
 */
#include "em5/account/AccountManager.h"

#include "shown/ShownEvents.h"

namespace em5
{

void AccountManager::setCloudSyncPaused(bool paused)
{
    mCloudSyncPaused = paused;
    host::show("SETTINGS", paused ? "cloud sync paused" : "cloud sync resumed");
}

} // namespace em5
