#pragma once

#include "qsf/component/Component.h"

namespace em5
{

class DoorComponent : public qsf::Component
{
public:
    // Declared to camp by the plug-ins that use it, not by the host.
    enum DoorState
    {
        DOOR_CLOSED = 0,
        DOOR_CLOSING = 1,
        DOOR_OPEN = 2,
        DOOR_OPENING = 3
    };

    using qsf::Component::Component;

    CAMP_RTTI()
};

} // namespace em5

CAMP_TYPE_NONCOPYABLE(em5::DoorComponent)
CAMP_TYPE(em5::DoorComponent::DoorState)
