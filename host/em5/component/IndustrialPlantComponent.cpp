/*
 * Starts an industrial plant's contamination simulation once and shows it as a "[PLANT]" line;
 * later calls do nothing.
 */
#include "em5/component/IndustrialPlantComponent.h"

#include "shown/ShownEvents.h"

#include <string>

namespace em5
{

void IndustrialPlantComponent::startSimulation()
{
    if (mSimulationRunning)
    {
        return;
    }
    mSimulationRunning = true;
    host::show("PLANT", "entity " + std::to_string(getEntityId()) + ": contamination cloud rises");
}

} // namespace em5
