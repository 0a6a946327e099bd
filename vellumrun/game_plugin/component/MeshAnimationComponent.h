#pragma once

#include "qsf/component/Component.h"

#include <camp/camptype.hpp>

#include <cstdint>

namespace scenario
{

// Extends the smaller ladder of a turntable ladder. Its properties and behaviour are not built yet.
class MeshAnimationComponent : public qsf::Component
{
public:
    static const std::uint32_t COMPONENT_ID;

    static void declareCampClass();

    explicit MeshAnimationComponent(qsf::Prototype* prototype);

    CAMP_RTTI()
};

} // namespace scenario

CAMP_TYPE_NONCOPYABLE(scenario::MeshAnimationComponent)
