/*
 * Holds the single attached controller: attaching builds a new one and shows an INPUT line, and
 * detaching destroys it.
 */
#include "qsf/input/OisManager.h"

#include "shown/ShownEvents.h"

namespace qsf
{

Gamepad& OisManager::attachGamepad(const std::string& vendor, std::size_t buttonCount, std::size_t axisCount)
{
    // Assigning destroys any controller already attached, so references to it from an earlier
    // attach become invalid.
    mGamepad = std::make_unique<Gamepad>(vendor, buttonCount, axisCount);
    host::show("INPUT", "gamepad attached: " + vendor + " with " + std::to_string(buttonCount) +
                            " buttons and " + std::to_string(axisCount) + " axes");
    return *mGamepad;
}

void OisManager::detachGamepad()
{
    if (mGamepad != nullptr)
    {
        mGamepad.reset();
        host::show("INPUT", "gamepad detached");
    }
}

} // namespace qsf
