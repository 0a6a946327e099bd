#include "scenario/event/ScenarioEvent.h"

#include "plugin/ReflectedClassBuilders.h"

namespace script
{

ScenarioEvent::ScenarioEvent() {}

void ScenarioEvent::declareCampClass()
{
    script::declareDefaultConstructedClass<ScenarioEvent, em5::FreeplayEvent>(
        "script::ScenarioEvent", "ScenarioEvent", "Scenario Event");
}

} // namespace script
