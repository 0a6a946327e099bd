#pragma once

#include "qsf/base/StringHash.h"
#include "qsf/component/Component.h"

#include <cstdint>

namespace em5
{

// An industrial plant whose fire releases a contamination cloud. The start of its
// simulation is shown as a "[PLANT]" line.
class IndustrialPlantComponent : public qsf::Component
{
public:
    static constexpr std::uint32_t COMPONENT_ID = qsf::StringHash("em5::IndustrialPlantComponent");

    using qsf::Component::Component;

    bool isSimulationRunning() const { return mSimulationRunning; }
    // Nothing when it runs already.
    void startSimulation();

    CAMP_RTTI()

private:
    bool mSimulationRunning = false;
};

} // namespace em5

CAMP_TYPE_NONCOPYABLE(em5::IndustrialPlantComponent)
