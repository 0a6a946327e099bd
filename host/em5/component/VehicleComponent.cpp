#include "em5/component/VehicleComponent.h"

#include "shown/ShownEvents.h"

#include <string>

namespace em5
{

void VehicleComponent::setSirenEnabled(bool enabled)
{
    if (enabled != mSirenEnabled)
    {
        mSirenEnabled = enabled;
        host::show("SOUND", std::string("siren ") + (enabled ? "on" : "off") + " on entity " +
                                std::to_string(getEntityId()));
    }
}

} // namespace em5
