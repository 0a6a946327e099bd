#pragma once

#include "qsf/base/StringHash.h"
#include "qsf/component/Component.h"

#include <cstdint>

namespace qsf::compositing
{

// The glow of a light entity's material; it animates while the component is active,
// and switching it is shown as "[LIGHT] glow <id> on" (or off).
class MaterialLightAnimationComponent : public Component
{
public:
    static constexpr std::uint32_t COMPONENT_ID =
        StringHash("qsf::compositing::MaterialLightAnimationComponent");

    using Component::Component;

    CAMP_RTTI()

protected:
    // Switching the light is shown.
    void onActiveChanged(bool active) override;
};

} // namespace qsf::compositing

CAMP_TYPE_NONCOPYABLE(qsf::compositing::MaterialLightAnimationComponent)
