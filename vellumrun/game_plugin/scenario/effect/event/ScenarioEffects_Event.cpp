/*
 * Builds the name-to-effect table for the event effect set and looks up running scenario events by
 * id. Each table entry pairs an effect name with its record creator and a runEffect instantiation
 * that calls the matching member on the record type. Several names share one record type:
 * ObjectiveSetNumberEffect, AddEventFailConditionEffect and EventEntitiesEffect each serve more
 * than one handler. Handlers resolve their record's uniqueId through FindScenarioEventById.
 */
#include "scenario/effect/event/ScenarioEffects_Event.h"

#include "plugin/Log.h"
#include "scenario/effect/event/EventEffectRecords.h"
#include "scenario/event/ScenarioEvent.h"
#include "scenario/event/ScenarioEventLookup.h"

namespace script
{

namespace
{
using Set = ScenarioEffects_Event;
} // namespace

// The table is a function-local static, so it is built once on the first call and shared by every
// later lookup.
const ScenarioEffects_Event::Table& ScenarioEffects_Event::table()
{
    using namespace event;
    // Each entry holds a script effect name, the function that parses its tokens into a record,
    // and the runner that casts the record to the listed type and calls the listed member.
    static const Table names{
        {"StartScriptedEvent", &createStartScriptedEvent,
         &runEffect<Set, StartScriptedEventEffect, &Set::StartScriptedEvent>},
        {"AllowScriptedEventToFinish", &createAllowScriptedEventToFinish,
         &runEffect<Set, AllowScriptedEventToFinishEffect, &Set::AllowScriptedEventToFinish>},
        {"CreateObjective", &createCreateObjective,
         &runEffect<Set, CreateObjectiveEffect, &Set::CreateObjective>},
        {"ObjectiveSetCurrentNumber", &createObjectiveSetCurrentNumber,
         &runEffect<Set, ObjectiveSetNumberEffect, &Set::ObjectiveSetCurrentNumber>},
        {"ObjectiveSetRequiredNumber", &createObjectiveSetRequiredNumber,
         &runEffect<Set, ObjectiveSetNumberEffect, &Set::ObjectiveSetRequiredNumber>},
        {"AddGangsterToEvent", &createAddGangsterToEvent,
         &runEffect<Set, AddGangsterToEventEffect, &Set::AddGangsterToEvent>},
        {"SetGangsterFleeing", &createSetGangsterFleeing,
         &runEffect<Set, SetGangsterFleeingEffect, &Set::SetGangsterFleeing>},
        {"SetupBurningBuildingWithTrappedPersons", &createSetupBurningBuildingWithTrappedPersons,
         &runEffect<Set, SetupBurningBuildingWithTrappedPersonsEffect,
                    &Set::SetupBurningBuildingWithTrappedPersons>},
        {"SetupBurningBuildingWithPersonAtWindow", &createSetupBurningBuildingWithPersonAtWindow,
         &runEffect<Set, EventEntitiesEffect, &Set::SetupBurningBuildingWithPersonAtWindow>},
        {"BuildingExplode", &createBuildingExplode,
         &runEffect<Set, BuildingExplodeEffect, &Set::BuildingExplode>},
        {"ExecuteIndustrialPlantFire", &createExecuteIndustrialPlantFire,
         &runEffect<Set, EventEntitiesEffect, &Set::ExecuteIndustrialPlantFire>},
        {"ExecuteVehicleFire", &createExecuteVehicleFire,
         &runEffect<Set, ExecuteVehicleFireEffect, &Set::ExecuteVehicleFire>},
        {"AddEntitiesByEventTagToEntityList", &createAddEntitiesByEventTagToEntityList,
         &runEffect<Set, AddEntitiesByEventTagToEntityListEffect, &Set::AddEntitiesByEventTagToEntityList>},
        {"SetScriptedScenarioName", &createSetScriptedScenarioName,
         &runEffect<Set, SetScriptedScenarioNameEffect, &Set::SetScriptedScenarioName>},
        {"SetUniqueIdofNewEvent", &createSetUniqueIdofNewEvent,
         &runEffect<Set, SetUniqueIdofNewEventEffect, &Set::SetUniqueIdofNewEvent>},
        {"AddEventFailConditionBurningObjects", &createAddEventFailConditionBurningObjects,
         &runEffect<Set, AddEventFailConditionEffect, &Set::AddEventFailConditionBurningObjects>},
        {"AddEventFailConditionDiedPersons", &createAddEventFailConditionDiedPersons,
         &runEffect<Set, AddEventFailConditionEffect, &Set::AddEventFailConditionDiedPersons>},
        {"ObjectStartBurning", &createObjectStartBurning,
         &runEffect<Set, EventEntitiesEffect, &Set::ObjectStartBurning>},
        {"ObjectInjure", &createObjectInjure, &runEffect<Set, ObjectInjureEffect, &Set::ObjectInjure>},
        {"AddEntitiesToEventObjective", &createAddEntitiesToEventObjective,
         &runEffect<Set, AddEntitiesToEventObjectiveEffect, &Set::AddEntitiesToEventObjective>},
        {"EntityOperationIsDone", &createEntityOperationIsDone,
         &runEffect<Set, EntityOperationIsDoneEffect, &Set::EntityOperationIsDone>},
        {"DecreaseRequiredNumber", &createDecreaseRequiredNumber,
         &runEffect<Set, DecreaseRequiredNumberEffect, &Set::DecreaseRequiredNumber>},
        {"CreatePersonThatNeedToBeResucedByDLK", &createCreatePersonThatNeedToBeResucedByDLK,
         &runEffect<Set, CreatePersonThatNeedToBeResucedByDLKEffect,
                    &Set::CreatePersonThatNeedToBeResucedByDLK>},
        {"DamageObject", &createDamageObject, &runEffect<Set, DamageObjectEffect, &Set::DamageObject>},
        {"DamageEbox", &createDamageEbox, &runEffect<Set, DamageEboxEffect, &Set::DamageEbox>},
        {"AddDivingSpotToEvent", &createAddDivingSpotToEvent,
         &runEffect<Set, EventFirstEntitiesEffect, &Set::AddDivingSpotToEvent>},
    };
    // Returned by reference; entries are never added after construction.
    return names;
}

// The parameter's number is resolved through the handler, so an id given as a variable or text
// becomes a float before the search.
ScenarioEvent* ScenarioEffects_Event::FindScenarioEventById(const Parameter& idText)
{
    return FindScenarioEventById(idText.number(*handler));
}

ScenarioEvent* ScenarioEffects_Event::FindScenarioEventById(float id)
{
    // Searches in the order currentScenarioEvents gives and returns the first event whose id
    // matches; later events with an equal float id are never reached.
    for (ScenarioEvent* scenarioEvent : currentScenarioEvents())
    {
        if (static_cast<float>(scenarioEvent->uniqueId) == id)
        {
            return scenarioEvent;
        }
    }
    // Logged at info level on every miss, and the caller then receives null.
    VELLUMRUN_LOG(qsf::LOG_INFO, "ScenarioEvent is a nullptr");
    return nullptr;
}

} // namespace script
