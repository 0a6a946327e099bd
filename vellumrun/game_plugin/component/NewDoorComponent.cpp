/*
 * Extends the game's door component with a DoorState property that is shown but cannot be set. It
 * also stops the door's sound when the door's rotation changes while it is neither opening nor
 * closing.
 */
#include "component/NewDoorComponent.h"

#include "plugin/Log.h"
#include "plugin/ReflectedClassBuilders.h"

#include "qsf/base/StringHash.h"

#include <camp/enum.hpp>
#include <camp/enumbuilder.hpp>

namespace vo
{

NewDoorComponent::NewDoorComponent(qsf::Prototype* prototype) : em5::DoorComponent(prototype) {}

void NewDoorComponent::declareCampClass()
{
    // ignoreDoorState discards writes, so the property only shows the state; the enum declared
    // below supplies its value names.
    script::declareComponentClass<NewDoorComponent, em5::DoorComponent>(
        "vo::NewDoorComponent", "vo::NewDoorComponent", "vo::NewDoorComponent")
        .property("DoorState", &NewDoorComponent::getReflectedDoorState, &NewDoorComponent::ignoreDoorState)
        .tag("Description", "The state of the door; shown only, it cannot be set")
        .tag("Default", em5::DoorComponent::DOOR_CLOSED);
}

void NewDoorComponent::declareDoorStateEnum()
{
    camp::Enum::declare<em5::DoorComponent::DoorState>("em5::DoorComponent::DoorState")
        .value("DOOR_CLOSED", em5::DoorComponent::DOOR_CLOSED)
        .value("DOOR_CLOSING", em5::DoorComponent::DOOR_CLOSING)
        .value("DOOR_OPEN", em5::DoorComponent::DOOR_OPEN)
        .value("DOOR_OPENING", em5::DoorComponent::DOOR_OPENING);
}

void NewDoorComponent::onComponentPropertyChange(const qsf::Component&, std::uint32_t propertyId)
{
    // Only LocalRotation changes matter; any other property change is ignored.
    if (propertyId != qsf::StringHash("LocalRotation"))
    {
        return;
    }
    const DoorState state = getDoorState();
    // A moving door keeps its sound. A rotation change while the door is open or closed stops and
    // detaches the audio proxy.
    if (state == DOOR_CLOSING || state == DOOR_OPENING)
    {
        return;
    }
    VELLUMRUN_LOG(qsf::LOG_INFO, "we hack the door state");
    mAudioProxy.stop();
    mAudioProxy.detach();
}

} // namespace vo
