#pragma once

#include "em5/component/DoorComponent.h"

#include <camp/camptype.hpp>

#include <cstdint>

namespace vo
{

// The host's door, except that turning its wing while it stands fully open or closed
// (an editor or a script setting "LocalRotation") silences its sound for good.
class NewDoorComponent : public em5::DoorComponent
{
public:
    static const std::uint32_t COMPONENT_ID;

    // The host's door state, declared to camp at its place in install and not added.
    static void declareDoorStateEnum();

    static void declareCampClass();

    explicit NewDoorComponent(qsf::Prototype* prototype);

    bool implementsOnComponentPropertyChange() const override { return true; }
    void onComponentPropertyChange(const qsf::Component& component, std::uint32_t propertyId) override;

    CAMP_RTTI()

private:
    // The reflected state shows the door's state and cannot change it.
    DoorState getReflectedDoorState() const { return getDoorState(); }
    void ignoreDoorState(DoorState) {}
};

} // namespace vo

CAMP_TYPE_NONCOPYABLE(vo::NewDoorComponent)
