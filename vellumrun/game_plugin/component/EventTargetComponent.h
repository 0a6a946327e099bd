#pragma once

#include "qsf/component/Component.h"

#include <camp/camptype.hpp>

#include <cstdint>

namespace script
{

// Marks an entity as a target of a scripted event's objectives. Its properties and behaviour are not built
// yet.
class EventTargetComponent : public qsf::Component
{
public:
    static const std::uint32_t COMPONENT_ID;

    static void declareCampClass();

    explicit EventTargetComponent(qsf::Prototype* prototype);

    CAMP_RTTI()
};

} // namespace script

CAMP_TYPE_NONCOPYABLE(script::EventTargetComponent)
