/*
 * Builds script-driven freeplay events for the host and registers the factory's EventType property
 * for reflection. tryTriggerEvent checks the running script events first, then builds one through
 * CreateEventInstance and lets the host's variant data fill it.
 */
#include "scenario/event/ScenarioEventFactory.h"

#include "plugin/Log.h"
#include "plugin/ReflectedClassBuilders.h"
#include "scenario/event/ScenarioEvent.h"
#include "scenario/event/ScenarioEventLookup.h"

namespace script
{

ScenarioEventFactory::ScenarioEventFactory() {}

void ScenarioEventFactory::declareCampClass()
{
    script::declareDefaultConstructedClass<ScenarioEventFactory, em5::FreeplayEventFactory>(
        "script::ScenarioEventFactory", "ScenarioEventFactory", "Scenario Event Factory")
        .property("EventType", &ScenarioEventFactory::GetEventType, &ScenarioEventFactory::SetEventType)
        .tag("Description", "Eventtype")
        .tag("Default", "");
}

ScenarioEvent* ScenarioEventFactory::CreateEventInstance()
{
    auto* created = new ScenarioEvent();
    initializeEventInstance(*created);
    return created;
}

em5::FreeplayEvent* ScenarioEventFactory::tryTriggerEvent()
{
    VELLUMRUN_LOG(qsf::LOG_INFO, "TRY TRIGGER EVENT");
    // A script event whose uniqueId is still -1 has not yet been given its id by a script. While
    // any such event runs, triggering is refused and the reason is handed to the host.
    for (const ScenarioEvent* current : currentScenarioEvents())
    {
        if (current->uniqueId == -1)
        {
            setTriggerFailReason(
                "The \"ScenarioEvent\" event is allready running with a not initialized uniqued id!");
            return nullptr;
        }
    }
    VELLUMRUN_LOG(qsf::LOG_INFO, "RUNNING");
    ScenarioEvent* created = CreateEventInstance();
    deserializeRandomFreeplayVariant(*created);
    return created;
}

} // namespace script
