#include "component/EventTargetComponent.h"

#include "plugin/ReflectedClassBuilders.h"

namespace script
{

EventTargetComponent::EventTargetComponent(qsf::Prototype* prototype) : qsf::Component(prototype) {}

void EventTargetComponent::declareCampClass()
{
    script::declareComponentClass<EventTargetComponent>(
        "script::EventTargetComponent", "script::EventTargetComponent", "script::EventTargetComponent");
}

} // namespace script
