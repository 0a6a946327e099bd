#pragma once

#include "qsf/component/Component.h"

#include <camp/camptype.hpp>

#include <cstdint>

namespace script
{

// Smoke that spreads through a building. Its properties and behaviour are not built yet.
class SmokeComponent : public qsf::Component
{
public:
    static const std::uint32_t COMPONENT_ID;

    static void declareCampClass();

    explicit SmokeComponent(qsf::Prototype* prototype);

    CAMP_RTTI()
};

} // namespace script

CAMP_TYPE_NONCOPYABLE(script::SmokeComponent)
