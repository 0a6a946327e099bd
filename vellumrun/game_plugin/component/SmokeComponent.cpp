#include "component/SmokeComponent.h"

#include "plugin/ReflectedClassBuilders.h"

namespace script
{

SmokeComponent::SmokeComponent(qsf::Prototype* prototype) : qsf::Component(prototype) {}

void SmokeComponent::declareCampClass()
{
    script::declareComponentClass<SmokeComponent>("script::SmokeComponent", "script::SmokeComponent",
                                                  "script::SmokeComponent");
}

} // namespace script
