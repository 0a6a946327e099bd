#include "component/ScenarioCommandableComponent.h"

#include "plugin/ReflectedClassBuilders.h"

namespace script
{

ScenarioCommandableComponent::ScenarioCommandableComponent(qsf::Prototype* prototype)
    : qsf::Component(prototype)
{
}

void ScenarioCommandableComponent::declareCampClass()
{
    script::declareComponentClass<ScenarioCommandableComponent>(
        "script::ScenarioCommandableComponent", "Scenario Commandable", "Scenario Commandalbe");
}

} // namespace script
