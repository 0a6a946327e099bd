/*
 * Keeps a road vehicle's light switches and blinker, showing each real change as a "[LIGHT]" line.
 * It also hands out the light entity ids stored per light position. The three lamp setters share
 * one helper that writes through a reference to the chosen flag.
 */
#include "em5/component/RoadVehicleComponent.h"

#include "shown/ShownEvents.h"

#include <iterator>
#include <string>

namespace em5
{

void RoadVehicleComponent::switchLight(bool& light, bool on, const char* name)
{
    // A switch set to its current value stays silent.
    if (light != on)
    {
        light = on;
        host::show("LIGHT",
                   std::string(name) + (on ? " on" : " off") + " on entity " + std::to_string(getEntityId()));
    }
}

void RoadVehicleComponent::setBlueLightState(bool on, bool)
{
    switchLight(mBlueLight, on, "blue lights");
}

void RoadVehicleComponent::setHeadLightState(bool on, bool)
{
    switchLight(mHeadLight, on, "head lights");
}

void RoadVehicleComponent::setBrakeLightState(bool on, bool)
{
    switchLight(mBrakeLight, on, "brake lights");
}

void RoadVehicleComponent::setBlinkerState(std::uint32_t state, bool)
{
    static constexpr const char* NAMES[] = {"off", "left", "right", "both"};
    // A state beyond 3 has no name and is ignored, and so is the current state.
    if (state != mBlinker && state < std::size(NAMES))
    {
        mBlinker = state;
        host::show("LIGHT",
                   std::string("blinker ") + NAMES[state] + " on entity " + std::to_string(getEntityId()));
    }
}

void RoadVehicleComponent::getVehicleLightIdsByType(std::uint32_t lightPosition,
                                                    std::vector<std::uint64_t>& ids) const
{
    if (const auto found = mLightIds.find(lightPosition); found != mLightIds.end())
    {
        // Ids are appended rather than replaced, so a caller can gather several positions into one
        // list; an unknown position adds nothing.
        ids.insert(ids.end(), found->second.begin(), found->second.end());
    }
}

} // namespace em5
