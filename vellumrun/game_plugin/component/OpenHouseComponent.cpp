#include "component/OpenHouseComponent.h"

#include "plugin/ReflectedClassBuilders.h"
#include "qsf/reflection/HostCampClasses.h"

namespace script
{

OpenHouseComponent::OpenHouseComponent(qsf::Prototype* prototype) : qsf::Component(prototype) {}

void OpenHouseComponent::declareCampClass()
{
    const char* slot = qsf::SlotHelper::HARD_LINK_TYPE;
    script::declareComponentClass<OpenHouseComponent>("script::OpenHouseComponent", "OpenHouse (Vellumrun)",
                                                      "OpenHouse (Vellumrun)")
        .property("Layer 1", &OpenHouseComponent::layer1)
        .tag("Description", "1st Layer")
        .tag("Slot", slot)
        .property("Layer 2", &OpenHouseComponent::layer2)
        .tag("Description", "2nd Layer")
        .tag("Slot", slot)
        .property("Layer 3", &OpenHouseComponent::layer3)
        .tag("Description", "3rd Layer")
        .tag("Slot", slot)
        .property("Layer 4", &OpenHouseComponent::layer4)
        .tag("Description", "4th Layer")
        .tag("Slot", slot)
        .property("OH Door", &OpenHouseComponent::doorEntityId)
        .tag("Description", "Entity that blocks the door")
        .tag("Default", qsf::Prototype::UNINITIALIZED_ID)
        .tag("Slot", slot)
        .property("DefaultLayer", &OpenHouseComponent::defaultLayer)
        .tag("Description", "Parking site")
        .tag("Slot", slot);
}

} // namespace script
