/*
 * Declares one record struct per event effect, plus the factory functions that fill those records
 * from a script line's tokens. Each record derives from Effect and holds a Parameter per text
 * value and a bool per flag. Some records serve several effects whose parameters match, as the
 * comments above them note. Every bool field starts at true, the same default the factories pass
 * to readFlag, so a default-constructed record also reads those flags as true. The using
 * declarations bring the record readers into this namespace for the factory definitions.
 */
#pragma once

#include "scenario/runtime/RecordReaders.h"

// The records of the event effects: the parameters as the script wrote them, in the order
// the effects declare their fields.
namespace script::event
{

using records::newRecord;
using records::readFlag;
using records::readText;
using records::Tokens;

// ---- Event control and objectives ----

struct StartScriptedEventEffect : Effect
{
    Parameter eventName;
    Parameter eventMessage;
    bool showSupervisor = true;
    // Filled from token 1, although it is declared last.
    Parameter uniqueId;
};

struct AllowScriptedEventToFinishEffect : Effect
{
    bool allow = true;
    Parameter uniqueId;
};

struct CreateObjectiveEffect : Effect
{
    Parameter objectiveText;
    Parameter objectiveId;
    Parameter requiredNumber;
    Parameter required;
    Parameter uniqueId;
};

// ObjectiveSetCurrentNumber and ObjectiveSetRequiredNumber.
struct ObjectiveSetNumberEffect : Effect
{
    Parameter objectiveId;
    Parameter newValue;
    Parameter uniqueId;
};

struct SetScriptedScenarioNameEffect : Effect
{
    Parameter eventName;
    Parameter uniqueId;
};

struct SetUniqueIdofNewEventEffect : Effect
{
    Parameter uniqueId;
};

// AddEventFailConditionBurningObjects and AddEventFailConditionDiedPersons.
struct AddEventFailConditionEffect : Effect
{
    Parameter uniqueId;
    // Filled from token 2, with "999" as the factory default.
    Parameter maxNumber;
};

struct AddEntitiesToEventObjectiveEffect : Effect
{
    Parameter entityList;
    Parameter uniqueId;
    Parameter objectiveId;
};

struct EntityOperationIsDoneEffect : Effect
{
    Parameter entityList;
    Parameter objectiveId;
};

struct DecreaseRequiredNumberEffect : Effect
{
    Parameter uniqueId;
    Parameter objectiveId;
};

struct AddEntitiesByEventTagToEntityListEffect : Effect
{
    Parameter eventTag;
    Parameter entityList;
    bool clearEntityListFirst = true;
};

// ---- Fires, injuries, damage and event entities ----

struct AddGangsterToEventEffect : Effect
{
    Parameter entityList;
    Parameter gangsterType;
    bool addToLastEvent = true;
    Parameter uniqueId;
};

struct SetGangsterFleeingEffect : Effect
{
    Parameter entityList;
    bool clearActionPlan = true;
};

struct SetupBurningBuildingWithTrappedPersonsEffect : Effect
{
    Parameter entityList;
    Parameter healthyPersons;
    // Filled from token 4, which has neither label nor description, so the field is named by its
    // position.
    Parameter fourth;
    Parameter injuredPersons;
    // Filled from token 6, which has neither label nor description, so the field is named by its
    // position.
    Parameter sixth;
    Parameter maxRescueTime;
    Parameter uniqueId;
};

// SetupBurningBuildingWithPersonAtWindow, ExecuteIndustrialPlantFire and ObjectStartBurning.
struct EventEntitiesEffect : Effect
{
    // Shared by three effects. entityList is declared before uniqueId here, the reverse of
    // EventFirstEntitiesEffect.
    Parameter entityList;
    Parameter uniqueId;
};

struct BuildingExplodeEffect : Effect
{
    Parameter entityList;
    Parameter explosionRadius;
    Parameter uniqueId;
};

struct ExecuteVehicleFireEffect : Effect
{
    Parameter entityList;
    bool personInside = true;
    Parameter uniqueId;
};

struct ObjectInjureEffect : Effect
{
    Parameter entityList;
    Parameter injuryName;
    Parameter uniqueId;
    bool collapse = true;
};

struct CreatePersonThatNeedToBeResucedByDLKEffect : Effect
{
    // Declared first but filled from token 2. locationEntity comes from token 1.
    Parameter uniqueId;
    Parameter locationEntity;
    bool injurePerson = true;
    // When empty, the effect uses the person's default wave-for-help animation instead.
    Parameter animation;
    // Seconds. Only a value above 0 schedules the delayed injury.
    Parameter timeUntilPersonJumps;
};

struct DamageObjectEffect : Effect
{
    Parameter uniqueId;
    Parameter entityList;
    bool trapPersons = true;
};

struct DamageEboxEffect : Effect
{
    Parameter uniqueId;
    Parameter entityList;
    Parameter gapeChance;
    Parameter gapeRadius;
};

// AddDivingSpotToEvent: the event first.
struct EventFirstEntitiesEffect : Effect
{
    Parameter uniqueId;
    Parameter entityList;
};

// Each factory reads the tokens of one effect and returns the struct named after that effect, or
// the shared record noted above.
Effect* createStartScriptedEvent(const Tokens& tokens);
Effect* createAllowScriptedEventToFinish(const Tokens& tokens);
Effect* createCreateObjective(const Tokens& tokens);
Effect* createObjectiveSetCurrentNumber(const Tokens& tokens);
Effect* createObjectiveSetRequiredNumber(const Tokens& tokens);
Effect* createSetScriptedScenarioName(const Tokens& tokens);
Effect* createSetUniqueIdofNewEvent(const Tokens& tokens);
Effect* createAddEventFailConditionBurningObjects(const Tokens& tokens);
Effect* createAddEventFailConditionDiedPersons(const Tokens& tokens);
Effect* createAddEntitiesToEventObjective(const Tokens& tokens);
Effect* createEntityOperationIsDone(const Tokens& tokens);
Effect* createDecreaseRequiredNumber(const Tokens& tokens);
Effect* createAddEntitiesByEventTagToEntityList(const Tokens& tokens);

Effect* createAddGangsterToEvent(const Tokens& tokens);
Effect* createSetGangsterFleeing(const Tokens& tokens);
Effect* createSetupBurningBuildingWithTrappedPersons(const Tokens& tokens);
Effect* createSetupBurningBuildingWithPersonAtWindow(const Tokens& tokens);
Effect* createBuildingExplode(const Tokens& tokens);
Effect* createExecuteIndustrialPlantFire(const Tokens& tokens);
Effect* createExecuteVehicleFire(const Tokens& tokens);
Effect* createObjectStartBurning(const Tokens& tokens);
Effect* createObjectInjure(const Tokens& tokens);
Effect* createCreatePersonThatNeedToBeResucedByDLK(const Tokens& tokens);
Effect* createDamageObject(const Tokens& tokens);
Effect* createDamageEbox(const Tokens& tokens);
Effect* createAddDivingSpotToEvent(const Tokens& tokens);

} // namespace script::event
