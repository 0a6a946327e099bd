#pragma once

#include "qsf/base/StringHash.h"
#include "qsf/component/Component.h"

#include <cstdint>

namespace qsf
{

// A light source; where it shines is its entity's transform.
class LightComponent : public Component
{
public:
    static constexpr std::uint32_t COMPONENT_ID = StringHash("qsf::LightComponent");

    using Component::Component;

    CAMP_RTTI()
};

} // namespace qsf

CAMP_TYPE_NONCOPYABLE(qsf::LightComponent)
