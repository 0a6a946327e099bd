/*
 * Keeps the objective names of a scripted event on an entity as a plain ordered list of strings,
 * searched linearly on every call.
 */
#include "component/EventTargetComponent.h"

#include "plugin/ReflectedClassBuilders.h"

#include <algorithm>

namespace script
{

EventTargetComponent::EventTargetComponent(qsf::Prototype* prototype) : qsf::Component(prototype) {}

void EventTargetComponent::declareCampClass()
{
    script::declareComponentClass<EventTargetComponent>(
        "script::EventTargetComponent", "script::EventTargetComponent", "script::EventTargetComponent");
}

void EventTargetComponent::AddObjective(std::string name)
{
    // Adding through here keeps names unique; the vector is public, so entries written to it
    // directly may repeat.
    if (!HasObjective(name))
    {
        objectives.push_back(std::move(name));
    }
}

bool EventTargetComponent::HasObjective(std::string name) const
{
    return std::find(objectives.begin(), objectives.end(), name) != objectives.end();
}

void EventTargetComponent::RemoveObjective(std::string name)
{
    std::erase(objectives, name);
}

} // namespace script
