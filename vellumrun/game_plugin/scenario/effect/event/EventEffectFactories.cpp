/*
 * Turns the tokens of each event effect's script line into a filled-in record. Every factory asks
 * newRecord for a record of its effect type, filed under a category with a description of the
 * effect. It then reads each parameter by its token position, giving a default, a label and a
 * description, and returns the record as an Effect. Positions run from 1 upward in the order the
 * script writes the parameters, and that order need not match the order in which the record
 * declares its fields. Two private helpers serve the effect pairs that share one record type and
 * differ only in their texts, and nothing here checks the values read.
 */
#include "scenario/effect/event/EventEffectRecords.h"

namespace script::event
{

namespace
{
// Category under which every factory here files its record, except
// AddEntitiesByEventTagToEntityList, which uses "EntityLists" instead.
const char* const EVENTS = "Events";
} // namespace

// ---- Event control and objectives ----

Effect* createStartScriptedEvent(const Tokens& tokens)
{
    // Reads four parameters: UniqueId at 1, Event Name at 2, Event Message at 3 and the supervisor
    // flag at 4. StartScriptedEventEffect declares uniqueId last, so the token position, not the
    // declaration, decides what each field gets.
    auto* record = newRecord<StartScriptedEventEffect>(
        EVENTS,
        "Starts a scripted event. To complete the event you need to call AllowScriptedEventToFinish(true); "
        "after the initialization. You can only have one Event of this type running");
    // "-1" is the default id, the same value SetUniqueIdofNewEvent's description names as the
    // standard id of new events.
    record->uniqueId =
        readText(tokens, 1, "-1", "UniqueId", "The unique event id. Should not be -1 for new events");
    record->eventName =
        readText(tokens, 2, "Missing Event Name", "Event Name", "The shown Name of the event");
    record->eventMessage = readText(tokens, 3, "", "Event Message",
                                    "The message which is told by the supervisor and shown as hint");
    // This flag has an empty label, and its default of true matches the field's initializer in the
    // record.
    record->showSupervisor = readFlag(tokens, 4, true, "", "If true, the supervisor-window will be shown");
    return record;
}

Effect* createAllowScriptedEventToFinish(const Tokens& tokens)
{
    auto* record = newRecord<AllowScriptedEventToFinishEffect>(
        EVENTS,
        "If you want the player to finish a ScriptedEvent you need to call this method. It is required, "
        "because otherwise the ScriptedEvent would finishing itself after creation");
    // The id's description is left empty, as with several UniqueId reads below, so only the label
    // tells the script writer what goes here.
    record->uniqueId = readText(tokens, 1, "-1", "UniqueId", "");
    record->allow =
        readFlag(tokens, 2, true, "Allow", "true -> event can be finished<br>false->event cant be finished");
    return record;
}

Effect* createCreateObjective(const Tokens& tokens)
{
    // RequiredNumber is read as text with "1" as its default. The description's rule that it
    // cannot be 0 is not checked in this factory.
    auto* record = newRecord<CreateObjectiveEffect>(
        EVENTS,
        "Creates a new objective inside of the user::ScenarioEvent. Notice that RequiredNumber cannot be 0");
    record->uniqueId = readText(tokens, 1, "-1", "UniqueId", "");
    record->objectiveText =
        readText(tokens, 2, "Text not set", "ObjectiveText",
                 "Text which appears. Use (%d / %d) to display (CurrentNumber / RequiredNumber)");
    record->objectiveId =
        readText(tokens, 3, "Id_not_set", "ObjectiveId", "Id of the object. Use a unique one if possible");
    record->requiredNumber = readText(tokens, 4, "1", "RequiredNumber", "How large is the required number?");
    // Required is free text. Its description names REQUIRED, OPTIONAL and FAIL, but nothing here
    // compares the value against those three.
    record->required =
        readText(tokens, 5, "REQUIRED", "Required", "use REQUIRED,OPTIONAL or FAIL for different behaviours");
    return record;
}

namespace
{
// Shared by ObjectiveSetCurrentNumber and ObjectiveSetRequiredNumber. Both read UniqueId,
// ObjectiveId and New Value at positions 1 to 3 into the same record type, and only the three
// description texts passed in differ.
Effect* createObjectiveSetNumber(const Tokens& tokens, const char* description, const char* idDescription,
                                 const char* valueDescription)
{
    auto* record = newRecord<ObjectiveSetNumberEffect>(EVENTS, description);
    record->uniqueId = readText(tokens, 1, "-1", "UniqueId", "");
    record->objectiveId = readText(tokens, 2, "Id_not_set", "ObjectiveId", idDescription);
    record->newValue = readText(tokens, 3, "1", "New Value", valueDescription);
    return record;
}

// Shared by the two fail-condition effects. Both read UniqueId at 1 and MaxNumber at 2, with "999"
// as the default, and only the effect and MaxNumber descriptions differ.
Effect* createAddEventFailCondition(const Tokens& tokens, const char* description, const char* maxDescription)
{
    auto* record = newRecord<AddEventFailConditionEffect>(EVENTS, description);
    record->uniqueId =
        readText(tokens, 1, "-1", "UniqueId", "Id of the ScenarioEvent which it shall be added to");
    record->maxNumber = readText(tokens, 2, "999", "MaxNumber", maxDescription);
    return record;
}
} // namespace

Effect* createObjectiveSetCurrentNumber(const Tokens& tokens)
{
    // The ObjectiveId description points to the id given to CreateObjective, which that factory
    // reads at its position 3.
    return createObjectiveSetNumber(tokens,
                                    "Sets the current number of an objective (only user::ScenarioEvent)",
                                    "Id of the object. Use the one from \"CreateObjective\" to choose the "
                                    "Objective which you want to manipulate",
                                    "How large is the current number?");
}

Effect* createObjectiveSetRequiredNumber(const Tokens& tokens)
{
    return createObjectiveSetNumber(tokens,
                                    "Sets the required number of an objective (only user::ScenarioEvent)",
                                    "Id of the object.Use the one from \"CreateObjective\" to choose the "
                                    "Objective which you want to manipulate",
                                    "How large is the required number?");
}

Effect* createSetScriptedScenarioName(const Tokens& tokens)
{
    auto* record = newRecord<SetScriptedScenarioNameEffect>(
        EVENTS,
        "Sets the name of the script::ScenarioEvent instance. Can be used for freeplay events where you "
        "dont have to create the instance yourself");
    record->uniqueId = readText(tokens, 1, "-1", "UniqueId", "");
    record->eventName = readText(tokens, 2, "Empty_EventName", "EventName", "Name which will be shown");
    return record;
}

// Reads only one parameter, UniqueId at position 1. Its default "-1" is the very id the
// description says new events start with.
Effect* createSetUniqueIdofNewEvent(const Tokens& tokens)
{
    auto* record = newRecord<SetUniqueIdofNewEventEffect>(
        EVENTS,
        "Sets a unique id which is required to assign objectives and fail conditions. Will only work on "
        "new Events which are created with the standart id of (-1)");
    record->uniqueId = readText(tokens, 1, "-1", "UniqueId", "The new id. Shall be at least >= 1");
    return record;
}

Effect* createAddEventFailConditionBurningObjects(const Tokens& tokens)
{
    return createAddEventFailCondition(
        tokens, "Adds a fail condition which will abort the event if too many objects are burning",
        "This is the critical number of burning objects which aborts the event");
}

Effect* createAddEventFailConditionDiedPersons(const Tokens& tokens)
{
    return createAddEventFailCondition(
        tokens, "Adds a fail condition which will abort the event if too many persons have died",
        "This is the crittical number of dead persons which aborts the event");
}

Effect* createAddEntitiesToEventObjective(const Tokens& tokens)
{
    // Unlike most event effects, EntityList comes first at position 1 and UniqueId second.
    // ObjectiveId defaults to "-1" here, not "Id_not_set" as in CreateObjective.
    auto* record = newRecord<AddEntitiesToEventObjectiveEffect>(
        EVENTS, "Adds an entity to an event. The amount of required objectives is automaticly increased.");
    record->entityList = readText(tokens, 1, "no_entitylist", "EntityList", "Entities which shall be added");
    record->uniqueId = readText(tokens, 2, "-1", "UniqueId", "The id of the event");
    record->objectiveId =
        readText(tokens, 3, "-1", "ObjectiveId", "The Id of the objective where it should be added to");
    return record;
}

Effect* createEntityOperationIsDone(const Tokens& tokens)
{
    // Reads no UniqueId at all: the objective is named by ObjectiveId at position 2 alone, as its
    // description notes.
    auto* record =
        newRecord<EntityOperationIsDoneEffect>(EVENTS, "Needs to be called to tell the game that something "
                                                       "was done with an entity which belongs to a custom "
                                                       "event.");
    record->entityList = readText(tokens, 1, "no_entitylist", "EntityList",
                                  "The entity which shall be removed from the event");
    record->objectiveId = readText(
        tokens, 2, "-1", "ObjectiveId",
        "The objective which counter shall be increased (Notice that the uniqueEventid is not required)");
    return record;
}

Effect* createDecreaseRequiredNumber(const Tokens& tokens)
{
    // Takes only the event and objective ids. The step of 1 is fixed by the effect, and no amount
    // is read.
    auto* record = newRecord<DecreaseRequiredNumberEffect>(
        EVENTS, "Decreases the required number of an Objective by 1.");
    record->uniqueId = readText(tokens, 1, "-1", "UniqueId", "The id of the event");
    record->objectiveId = readText(tokens, 2, "-1", "ObjectiveId",
                                   "The id of the objective which required number shall be lowered");
    return record;
}

Effect* createAddEntitiesByEventTagToEntityList(const Tokens& tokens)
{
    // Filed under "EntityLists" rather than EVENTS. The clear flag at position 3 defaults to true,
    // matching the record's initializer.
    auto* record = newRecord<AddEntitiesByEventTagToEntityListEffect>(
        "EntityLists", "Adds all entities with the given Eventtag to a entitylist");
    record->eventTag = readText(tokens, 1, "empty_tag", "EventTag", "Eventtag which we are looking for");
    record->entityList =
        readText(tokens, 2, "empty_list", "EntityList", "Write the found entities to this list");
    record->clearEntityListFirst = readFlag(tokens, 3, true, "Clear EntityList First",
                                            "Set it to true if you want to clear the list before");
    return record;
}

// ---- Fires, injuries, damage and event entities ----

Effect* createAddGangsterToEvent(const Tokens& tokens)
{
    // GangsterType defaults to "em5::GangsterArsonist". AddToLastEvent at position 4 decides, in
    // AddGangsterToEvent, whether each entity joins the freeplay event triggered last.
    auto* record = newRecord<AddGangsterToEventEffect>(EVENTS, "Adds a gangster of the given type");
    record->uniqueId = readText(tokens, 1, "-1", "UniqueId", "");
    record->entityList = readText(tokens, 2, "empty_list", "EntityList",
                                  "the name of the entityList, which should be affected");
    record->gangsterType =
        readText(tokens, 3, "em5::GangsterArsonist", "GangsterType",
                 "which type of gangster you want to have. See em5::GangsterBaseLogic for more "
                 "Infos. Standart is em5::GangsterArsonist");
    record->addToLastEvent =
        readFlag(tokens, 4, true, "AddToLastEvent", "If true it will be added to the last triggered event");
    return record;
}

Effect* createSetGangsterFleeing(const Tokens& tokens)
{
    // EntityList sits at position 1 and the flag at 2. No UniqueId is read, so this effect names
    // no event.
    auto* record = newRecord<SetGangsterFleeingEffect>(
        EVENTS,
        "Set an existing gangster to fleeing status. Make sure your choosen person is allready a gangster. "
        "If it isnt (or allready arrested/in building) this method will do nothing (see AddGangsterToEvent)");
    record->entityList = readText(tokens, 1, "empty_list", "EntityList",
                                  "The name of the entityList, which should be affected");
    record->clearActionPlan = readFlag(tokens, 2, true, "Clear Action Plan",
                                       "Stops the current action and instantly doing the escape action");
    return record;
}

Effect* createSetupBurningBuildingWithTrappedPersons(const Tokens& tokens)
{
    // Reads seven parameters. For positions 3, 5 and 7 the text is passed as the label and the
    // description is left empty. Positions 4 and 6 have neither and go into the fields fourth and
    // sixth.
    auto* record = newRecord<SetupBurningBuildingWithTrappedPersonsEffect>(
        EVENTS,
        "Set a building on fire which has trapped entities inside. Make sure your entity has a building "
        "component and a main door. All required Objectives are assigned automaticly to "
        "script::ScenarioEvent and the building will be set automaticly on fire");
    record->uniqueId = readText(tokens, 1, "-1", "UniqueId", "");
    record->entityList = readText(tokens, 2, "empty_list", "EntityList", "A list of all effected buildings");
    record->healthyPersons = readText(tokens, 3, "1", "How many healthy persons shall be inside", "");
    record->fourth = readText(tokens, 4, "1", "", "");
    record->injuredPersons = readText(tokens, 5, "1", "How many injured people shall be inside", "");
    record->sixth = readText(tokens, 6, "1", "", "");
    // The rescue time defaults to "300", held as text like every Parameter here.
    record->maxRescueTime =
        readText(tokens, 7, "300", "The max amount of time which your rescue should take", "");
    return record;
}

Effect* createSetupBurningBuildingWithPersonAtWindow(const Tokens& tokens)
{
    // Uses the plain EventEntitiesEffect record, shared with ExecuteIndustrialPlantFire and
    // ObjectStartBurning: UniqueId at 1 and EntityList at 2.
    auto* record =
        newRecord<EventEntitiesEffect>(EVENTS, "Set a building on fire and trap a person on the event "
                                               "window (rescue with dlk). Objectives will be added to "
                                               "script::ScenarioEvent");
    record->uniqueId = readText(tokens, 1, "-1", "UniqueId", "");
    record->entityList = readText(tokens, 2, "empty_list", "EntityList", "A list of all effected buildings");
    return record;
}

Effect* createBuildingExplode(const Tokens& tokens)
{
    // ExplosionRadius at position 3 defaults to "5".
    auto* record = newRecord<BuildingExplodeEffect>(
        EVENTS,
        "Set a building on fire. Can set objects close to the building on fire too. Objectives will be "
        "added to script::ScenarioEvent");
    record->uniqueId = readText(tokens, 1, "-1", "UniqueId", "");
    record->entityList = readText(tokens, 2, "empty_list", "EntityList", "A list of all effected buildings");
    record->explosionRadius =
        readText(tokens, 3, "5", "ExplosionRadius", "How large is the radius of objects getting on fire");
    return record;
}

Effect* createExecuteIndustrialPlantFire(const Tokens& tokens)
{
    auto* record = newRecord<EventEntitiesEffect>(
        EVENTS,
        "Set a building on fire. Entity must have the em5::IndustrialPlantComponent. A contamination cloud "
        "should appear! Objectives will be added to script::ScenarioEvent");
    record->uniqueId = readText(tokens, 1, "-1", "UniqueId", "");
    record->entityList =
        readText(tokens, 2, "empty_list", "EntityList", "Name of the entityList you want to use");
    return record;
}

Effect* createExecuteVehicleFire(const Tokens& tokens)
{
    // PersonInside at position 3 defaults to true, matching the record's initializer.
    auto* record = newRecord<ExecuteVehicleFireEffect>(
        EVENTS,
        "Set a vehicle on fire. Entity must have the em5::RoadvehicleComponent. All Objectives are assigned "
        "to script::ScenarioEvent");
    record->uniqueId = readText(tokens, 1, "-1", "UniqueId", "");
    record->entityList =
        readText(tokens, 2, "empty_list", "EntityList", "Name of the entityList you want to use");
    record->personInside = readFlag(tokens, 3, true, "Person Inside",
                                    "If true, a person will be spawned inside which must be rescued");
    return record;
}

Effect* createObjectStartBurning(const Tokens& tokens)
{
    auto* record = newRecord<EventEntitiesEffect>(EVENTS, "Ignite an Object");
    record->uniqueId = readText(tokens, 1, "-1", "UniqueId", "Add to an existing event");
    record->entityList =
        readText(tokens, 2, "no_entitylist", "EntityList", "List of Objects we want to ignite");
    return record;
}

Effect* createObjectInjure(const Tokens& tokens)
{
    // InjuryName at 3 defaults to "BURN_3_GRADE", and Collapse at 4 defaults to true.
    auto* record = newRecord<ObjectInjureEffect>(EVENTS, "Injure an Object");
    record->uniqueId = readText(tokens, 1, "-1", "UniqueId", "Id of the Event which it should belong to");
    record->entityList =
        readText(tokens, 2, "no_entitylist", "EntityList", "List of Objects we want to injure");
    record->injuryName =
        readText(tokens, 3, "BURN_3_GRADE", "InjuryName", "(EM5 Injuries e.g ->\"BURN_3_GRADE\")");
    record->collapse = readFlag(tokens, 4, true, "Collapse", "If true, the object will lay at the ground");
    return record;
}

Effect* createCreatePersonThatNeedToBeResucedByDLK(const Tokens& tokens)
{
    // The location entity comes first and the event id second, the reverse of most effects here.
    // An empty Animation is replaced in the effect by a wave-from-window animation.
    // TimeUntilPersonJumps defaults to "300" and is only acted on when it is above 0.
    auto* record = newRecord<CreatePersonThatNeedToBeResucedByDLKEffect>(
        EVENTS,
        "Create a person that has to be rescued. A time can be set when the person jumps. This effect is "
        "independend from burning buildings");
    record->locationEntity = readText(tokens, 1, "no_entitylist", "Location Entity",
                                      "A person will be spawned and transformed to this location");
    record->uniqueId = readText(tokens, 2, "-1", "UniqueId", "EventId");
    record->injurePerson = readFlag(tokens, 3, true, "InjurePerson",
                                    "If true, the person will be injured after the dlk has rescued it. When "
                                    "the person jumps, it will always be injured with broken legs");
    record->animation = readText(tokens, 4, "", "Animation", "Local Asset Name of the Animation.");
    record->timeUntilPersonJumps =
        readText(tokens, 5, "300", "TimeUntilPersonJumps",
                 "If > 0, the person will jump after the amount of seconds has been passed");
    return record;
}

Effect* createDamageObject(const Tokens& tokens)
{
    // TrapPersons at position 3 defaults to true.
    auto* record = newRecord<DamageObjectEffect>(
        EVENTS, "Damages a building or a vehicle. It will not go into burning state");
    record->uniqueId = readText(tokens, 1, "-1", "UniqueId", "EventId");
    record->entityList = readText(tokens, 2, "no_entitylist", "EntityList", "Object which shall be damaged");
    record->trapPersons = readFlag(tokens, 3, true, "TrapPersons",
                                   "If true, you have to use a axe to free one person from a building or the "
                                   "vehicle cutter to free a person from a vehicle");
    return record;
}

Effect* createDamageEbox(const Tokens& tokens)
{
    // GapeChance and GapeRadius both default to "0". DamageEbox reads them as numbers and passes
    // them on unchanged.
    auto* record = newRecord<DamageEboxEffect>(EVENTS, "Sets a ebox (or other entities) in damaged state. "
                                                       "Will create the ebox-component if it does not exist");
    record->uniqueId = readText(tokens, 1, "-1", "UniqueId", "EventId");
    record->entityList =
        readText(tokens, 2, "no_entitylist", "EntityList", "Object which represents the broken Box.");
    record->gapeChance =
        readText(tokens, 3, "0", "GapeChance", "If > 0, the ebox can attract people which moves to the ebox");
    record->gapeRadius =
        readText(tokens, 4, "0", "GapeRadius", "How large is the radius from which entities are attracted");
    return record;
}

Effect* createAddDivingSpotToEvent(const Tokens& tokens)
{
    // Reads the same positions as EventEntitiesEffect, UniqueId at 1 and EntityList at 2. The
    // record type used, EventFirstEntitiesEffect, declares uniqueId before entityList.
    auto* record = newRecord<EventFirstEntitiesEffect>(
        EVENTS, "If you want to make people or cars get rescued by a diver, use this one");
    record->uniqueId = readText(tokens, 1, "-1", "UniqueId", "EventId");
    record->entityList = readText(tokens, 2, "no_entitylist", "EntityList", "Object which the diving spot");
    return record;
}

} // namespace script::event
