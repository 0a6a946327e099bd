#pragma once

#include "qsf/base/StringHash.h"
#include "qsf/component/Component.h"

#include <cstdint>

namespace qsf::game
{

// Switches a light entity of a vehicle: the light shines while the component is
// active, and switching it is shown as "[LIGHT] light <id> on" (or off).
class LightControllerComponent : public Component
{
public:
    static constexpr std::uint32_t COMPONENT_ID = StringHash("qsf::game::LightControllerComponent");

    // Where a light sits on its vehicle.
    enum LightPosition : std::uint32_t
    {
        HEAD_LIGHTS = 1,
        BRAKE_LIGHTS = 2,
        LEFT_BLINKERS = 3,
        RIGHT_BLINKERS = 4,
        BLUE_LIGHTS = 5
    };

    using Component::Component;

    CAMP_RTTI()

protected:
    // Switching the light is shown.
    void onActiveChanged(bool active) override;
};

} // namespace qsf::game

CAMP_TYPE_NONCOPYABLE(qsf::game::LightControllerComponent)
