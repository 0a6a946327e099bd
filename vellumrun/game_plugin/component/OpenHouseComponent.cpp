#include "component/OpenHouseComponent.h"

#include "plugin/ReflectedClassBuilders.h"

namespace script
{

OpenHouseComponent::OpenHouseComponent(qsf::Prototype* prototype) : qsf::Component(prototype) {}

void OpenHouseComponent::declareCampClass()
{
    script::declareComponentClass<OpenHouseComponent>("script::OpenHouseComponent", "OpenHouse (Vellumrun)",
                                                      "OpenHouse (Vellumrun)");
}

} // namespace script
