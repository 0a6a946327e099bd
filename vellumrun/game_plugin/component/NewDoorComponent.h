#pragma once

#include "em5/component/DoorComponent.h"

#include <camp/camptype.hpp>

#include <cstdint>

namespace vo
{

// A door that scripts can open and close. Its properties and behaviour are not built yet.
class NewDoorComponent : public em5::DoorComponent
{
public:
    static const std::uint32_t COMPONENT_ID;

    // The host's door state, declared to camp at its place in install and not added.
    static void declareDoorStateEnum();

    static void declareCampClass();

    explicit NewDoorComponent(qsf::Prototype* prototype);

    CAMP_RTTI()
};

} // namespace vo

CAMP_TYPE_NONCOPYABLE(vo::NewDoorComponent)
