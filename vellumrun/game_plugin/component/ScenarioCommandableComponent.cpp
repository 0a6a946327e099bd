/*
 * Reflects a unit's two scripted command lists to camp and answers whether a mouse-click command
 * is listed.
 */
#include "component/ScenarioCommandableComponent.h"

#include "plugin/ReflectedClassBuilders.h"

#include <algorithm>

namespace script
{

ScenarioCommandableComponent::ScenarioCommandableComponent(qsf::Prototype* prototype)
    : qsf::Component(prototype)
{
}

void ScenarioCommandableComponent::declareCampClass()
{
    // Both properties reflect StringInterface members, which the ArrayMapper turns into resizable
    // string arrays backed by the two vectors.
    script::declareComponentClass<ScenarioCommandableComponent>(
        "script::ScenarioCommandableComponent", "Scenario Commandable", "Scenario Commandalbe")
        .property("ActionBarCommandArray", &ScenarioCommandableComponent::actionBarCommandInterface)
        .tag("Description", "all commands, which should be shown in the action bar")
        .property("MouseClickCommandArray", &ScenarioCommandableComponent::mouseClickCommandInterface)
        .tag("Description",
             "all commands, which should aren't shown in the actionbar and are executed by mouse click");
}

bool ScenarioCommandableComponent::HasMouseClickCommand(std::string name) const
{
    // Linear search by value; an empty list always answers false.
    return std::find(mouseClickCommands.begin(), mouseClickCommands.end(), name) != mouseClickCommands.end();
}

} // namespace script
