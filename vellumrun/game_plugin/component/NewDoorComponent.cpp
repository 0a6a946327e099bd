#include "component/NewDoorComponent.h"

#include "plugin/ReflectedClassBuilders.h"

#include <camp/enum.hpp>
#include <camp/enumbuilder.hpp>

namespace vo
{

NewDoorComponent::NewDoorComponent(qsf::Prototype* prototype) : em5::DoorComponent(prototype) {}

void NewDoorComponent::declareCampClass()
{
    script::declareComponentClass<NewDoorComponent, em5::DoorComponent>(
        "vo::NewDoorComponent", "vo::NewDoorComponent", "vo::NewDoorComponent");
}

void NewDoorComponent::declareDoorStateEnum()
{
    camp::Enum::declare<em5::DoorComponent::DoorState>("em5::DoorComponent::DoorState")
        .value("DOOR_CLOSED", em5::DoorComponent::DOOR_CLOSED)
        .value("DOOR_CLOSING", em5::DoorComponent::DOOR_CLOSING)
        .value("DOOR_OPEN", em5::DoorComponent::DOOR_OPEN)
        .value("DOOR_OPENING", em5::DoorComponent::DOOR_OPENING);
}

} // namespace vo
