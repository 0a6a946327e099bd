#include "scenario/event/ScenarioEventFactory.h"

#include "plugin/ReflectedClassBuilders.h"

namespace script
{

ScenarioEventFactory::ScenarioEventFactory() {}

void ScenarioEventFactory::declareCampClass()
{
    script::declareDefaultConstructedClass<ScenarioEventFactory, em5::FreeplayEventFactory>(
        "script::ScenarioEventFactory", "ScenarioEventFactory", "Scenario Event Factory");
}

} // namespace script
