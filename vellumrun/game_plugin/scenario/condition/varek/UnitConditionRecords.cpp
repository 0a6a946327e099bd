/*
 * Builds the unit-condition records from a scenario line's tokens. Each create reads its
 * parameters by position with getParameter, passing the token index, a default value, the display
 * name and a help text. records::newRecord gives each record the "Units" category and its
 * description. The plain list filters go through createListFilter, which fills tokens 1 and 2 as
 * the input and output lists. Records with extra or differently ordered parameters read their
 * tokens directly. Every create returns the new record as a Condition pointer.
 */
#include "scenario/condition/varek/UnitConditionRecords.h"

#include "scenario/runtime/RecordReaders.h"

namespace script
{

namespace
{
// These shared help texts keep identical parameters described the same way across records.
const char* const UNITS_CHECKED = "Units which are checked";
const char* const FOUND_IN_LOCATION = "All entities which we found in our location";

// Category given to every record built in this file.
const char* const UNITS = "Units";

// Record must have entityList and entityListOut fields, as UnitListFilterCondition gives. The
// input's default and name vary per caller, while the output always defaults to "EntityListOut".
// For example, CanBeTowed gets TargetList as its input default and TargetList[out] as its output
// name.
template <typename Record>
Condition* createListFilter(const ConditionTokens& tokens, const char* description, const char* inputName,
                            const char* inputDefault, const char* outputName, const char* outputDescription)
{
    auto* record = records::newRecord<Record>(UNITS, description);
    record->entityList = getParameter<std::string>(tokens, 1, inputDefault, inputName, UNITS_CHECKED);
    record->entityListOut =
        getParameter<std::string>(tokens, 2, "EntityListOut", outputName, outputDescription);
    return record;
}
} // namespace

Condition* CanBeTowedCondition::create(const ConditionTokens& tokens)
{
    return createListFilter<CanBeTowedCondition>(tokens, "Checks if a unit can be towed", "TargetList[in]",
                                                 "TargetList", "TargetList[out]", FOUND_IN_LOCATION);
}

// Unlike the towing and burning filters, the input here defaults to "EntityList".
Condition* IsSirenEnabledCondition::create(const ConditionTokens& tokens)
{
    return createListFilter<IsSirenEnabledCondition>(
        tokens, "Checks if the siren of the vehicle is enabled", "EntitiesToCheck[in]", "EntityList",
        "CheckedEntities[out]", "All entities which have enabled sirens");
}

Condition* ObjectIsBurningCondition::create(const ConditionTokens& tokens)
{
    return createListFilter<ObjectIsBurningCondition>(tokens, "Checks if a unit is burning", "TargetList[in]",
                                                      "TargetList", "TargetList[out]", FOUND_IN_LOCATION);
}

// Same parameter shape as IsSirenEnabled, but with the shared location help text for the output.
Condition* HasParentCondition::create(const ConditionTokens& tokens)
{
    return createListFilter<HasParentCondition>(tokens, "Checks if the entity has a parent (i.e. is linked)",
                                                "EntitiesToCheck[in]", "EntityList", "CheckedEntities[out]",
                                                FOUND_IN_LOCATION);
}

Condition* IsAnimationCurrentlyPlayingCondition::create(const ConditionTokens& tokens)
{
    // The shared filter reads the first two tokens, so the animation name comes from token 3.
    Condition* created = createListFilter<IsAnimationCurrentlyPlayingCondition>(
        tokens, "Checks if the specific animation is playing", "EntitiesToCheck[in]", "EntityList",
        "CheckedEntities[out]", "All entities which performs the current Action");
    // The cast matches because createListFilter was instantiated with this very type and returns
    // the record it created as a Condition pointer.
    auto* record = static_cast<IsAnimationCurrentlyPlayingCondition*>(created);
    record->animationName =
        getParameter<std::string>(tokens, 3, "AnimationName", "Animationname (local asset name)",
                                  "The local asset name of the Animation");
    return record;
}

Condition* HasNameCondition::create(const ConditionTokens& tokens)
{
    // Built by hand because the name sits at token 2, between the input and output lists, which
    // moves the output to token 3.
    auto* record = records::newRecord<HasNameCondition>(
        UNITS, "True if at least one entity is a valid vehicle and belongs to the player");
    record->entityList = getParameter<std::string>(tokens, 1, "EntitiesToCheck", "EntityList",
                                                   "EntityList which should be checked");
    record->localAssetName =
        getParameter<std::string>(tokens, 2, "Name", "LocalAssetName", "Name which should be matched");
    // The output defaults to "no_list", not to "EntityListOut" as in the filters.
    record->entityListOut = getParameter<std::string>(
        tokens, 3, "no_list", "EntityListOut",
        "\tAll the entities which passed the checks are written to this list. Notice that the list is "
        "cleared "
        "before. BUT EntityList and EntityList[out] can be the same - this will remove units that dont match "
        "this criteria");
    return record;
}

Condition* DoorHasStateCondition::create(const ConditionTokens& tokens)
{
    auto* record = records::newRecord<DoorHasStateCondition>(
        UNITS, "Checks if the door has the given state DOOR_OPEN,DOOR_CLOSED,DOOR_OPENING or DOOR_CLOSING");
    record->entityList =
        getParameter<std::string>(tokens, 1, "EntityList", "EntitiesToCheck[in]", UNITS_CHECKED);
    record->entityListOut = getParameter<std::string>(tokens, 2, "EntityListOut", "CheckedEntities[out]",
                                                      "All entities which have the door state");
    // Token 3 holds the state name as text and defaults to DOOR_OPEN; the description names the
    // four states.
    record->doorState = getParameter<std::string>(tokens, 3, "DOOR_OPEN", "Door_State",
                                                  "one of the four states from the description");
    return record;
}

Condition* HasEquipmentCondition::create(const ConditionTokens& tokens)
{
    auto* record = records::newRecord<HasEquipmentCondition>(
        UNITS,
        "True if at least one entity has the given equipment. Returns all units which have the equipment and "
        "all units which dont have the equipment(in another list)");
    record->entityList = getParameter<std::string>(tokens, 1, "EntitiesToCheck", "EntityList",
                                                   "EntityList which should be checked");
    // Equipment sits at token 2 and the two outputs at tokens 3 and 4. The outputs have different
    // defaults, "no_list1" and "no_list2".
    record->equipment =
        getParameter<std::string>(tokens, 2, "no_Equipment", "Equipment", "Name which should be matched");
    record->entityListOutWithEquipment = getParameter<std::string>(
        tokens, 3, "no_list1", "EntityListOutWithEquipment",
        "\tAll the entities which passed the checks are written to this list. Notice that the list is "
        "cleared "
        "before. BUT EntityList and EntityList[out] can be the same - this will remove units that dont match "
        "this criteria.");
    record->entityListOutWithoutEquipment = getParameter<std::string>(
        tokens, 4, "no_list2", "EntityListOutWithoutEquipment",
        "All the entities which dont pass the check are written here. Usefull if your effect gives the "
        "equipment to these entities");
    return record;
}

Condition* IsAnyEntityInSensorAreaCondition::create(const ConditionTokens& tokens)
{
    // There is no input list. The area comes from token 1 and the target component from token 2,
    // "em5::PersonComponent" by default, so only the output list is named.
    auto* record = records::newRecord<IsAnyEntityInSensorAreaCondition>(
        UNITS,
        "Returns true if at least one entity is inside a given area. Notice that we use collision to detect "
        "units");
    record->areaEntities = getParameter<std::string>(tokens, 1, "Area_Entities", "Area Entities",
                                                     "All entities which define the area");
    record->filterComponent = getParameter<std::string>(tokens, 2, "em5::PersonComponent", "FilterComponent",
                                                        "The Component our target unit shall have");
    record->targetListOut =
        getParameter<std::string>(tokens, 3, "EntityListOut", "TargetList[out]", FOUND_IN_LOCATION);
    return record;
}

Condition* IsUnitInSensorAreaCondition::create(const ConditionTokens& tokens)
{
    // Like IsAnyEntityInSensorArea, but with an explicit target list at token 2, which pushes the
    // output to token 3.
    auto* record = records::newRecord<IsUnitInSensorAreaCondition>(
        UNITS, "Returns true if at least one entity from the targetlist is inside the area");
    record->areaEntities = getParameter<std::string>(tokens, 1, "Area_Entities", "Area Entities",
                                                     "All entities which define the area");
    record->targetList = getParameter<std::string>(tokens, 2, "TargetList", "TargetList[in]", UNITS_CHECKED);
    record->targetListOut =
        getParameter<std::string>(tokens, 3, "EntityListOut", "TargetList[out]", FOUND_IN_LOCATION);
    return record;
}

} // namespace script
