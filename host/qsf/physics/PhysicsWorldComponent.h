#pragma once

#include "qsf/base/StringHash.h"
#include "qsf/component/Component.h"

#include <cstdint>

namespace qsf
{

// The physics world of a map, held by its core entity; collision queries need it.
class PhysicsWorldComponent : public Component
{
public:
    static constexpr std::uint32_t COMPONENT_ID = StringHash("qsf::PhysicsWorldComponent");

    using Component::Component;

    CAMP_RTTI()
};

} // namespace qsf

CAMP_TYPE_NONCOPYABLE(qsf::PhysicsWorldComponent)
