#include "scenario/effect/varek/EntityListEffects.h"

namespace script::varek
{

Effect* createPickUnitsFromEntityList(const Tokens& tokens)
{
    auto* record = newRecord<PickUnitsFromEntityListEffect>(
        "EntityLists",
        "Adds all choosen entities to NewEntityList. Entities are filtered by distance. In case you "
        "dont care for distance between entities choose the GetEntitiesOutOfEntityList- function");
    record->entityList =
        readText(tokens, 1, "no_list", "EntityList", "the entities to pick from (ids or a list name)");
    record->newEntityList =
        readText(tokens, 2, "no_list", "NewEntityList", "name of the list that receives the pick");
    record->clearNewListBefore = readFlag(tokens, 3, true, "ClearNewListBefore");
    record->maxNumber =
        readText(tokens, 4, "1", "MaxNumber", "how many entities to pick (number or numeric variable)");
    record->range = readText(tokens, 5, "9999999", "Range",
                             "two entities are close when their squared distance is below this value (number "
                             "or numeric variable)");
    return record;
}

Effect* createPickClosestUnitsFromEntityList(const Tokens& tokens)
{
    auto* record = newRecord<PickClosestUnitsFromEntityListEffect>(
        "EntityLists",
        "Adds all choosen entities to NewEntityList. Entities are filtered by the distance to the "
        "\"center unit\". Only the closest units will be taken. Usefull if you need to affect units "
        "that are close to the \"center unit\" (like a burning-building event)");
    record->entityList = readText(tokens, 1, "no_list", "EntityList", "the entities to pick from");
    record->newEntityList =
        readText(tokens, 2, "no_list", "NewEntityList", "name of the list that receives the pick");
    record->clearNewList = readFlag(tokens, 3, true, "ClearNewList");
    record->maxNumber =
        readText(tokens, 4, "1", "MaxNumber", "how many entities to pick (number or numeric variable)");
    record->centerUnit = readText(tokens, 5, "empty_list", "Center Unit",
                                  "ids or a list name; the entity of its first id is the centre");
    return record;
}

Effect* createClearEntityIdList(const Tokens& tokens)
{
    auto* record = newRecord<ClearEntityIdListEffect>(
        "EntityLists", "Clears all entities from the list.The list itself is not destroyed");
    record->entityList = readText(tokens, 1, "no_list", "EntityList", "name of the list");
    record->deleteList = readFlag(tokens, 2, false, "Delete the list");
    return record;
}

Effect* createAddSelectionToEntityIdList(const Tokens& tokens)
{
    auto* record = newRecord<AddSelectionToEntityIdListEffect>("EntityLists",
                                                               "Add all selected Entities to the EntityList");
    record->entityList = readText(tokens, 1, "no_list", "EntityList", "name of the list");
    record->deleteOldEntities = readFlag(tokens, 2, false, "Delete old entities");
    return record;
}

Effect* createAddUnitsFromTypeToEntityList(const Tokens& tokens)
{
    auto* record = newRecord<AddUnitsFromTypeToEntityListEffect>(
        "EntityLists", "Add Units with which matches the UnitType to the EntityList");
    record->entityList =
        readText(tokens, 1, "no_list", "EntityList[out]", "name of the list that receives the units");
    record->unitType =
        readText(tokens, 2, "PlayerVehicle", "UnitType", "unit-type name (string variables replaced)");
    record->deleteOldEntities = readFlag(tokens, 3, false, "Delete old entities");
    record->maxNumber = readText(tokens, 4, "1", "MaxNumber",
                                 "how many units to add (number or numeric variable, truncated toward zero)");
    record->centerUnit = readId(tokens, 5, ~uint64(0), "CenterUnit", "entity id of the circle's centre");
    record->radius = readText(tokens, 6, "200", "Radius",
                              "radius of the circle in world units (number or numeric variable)");
    return record;
}

Effect* createRemoveInvalidEntitiesFromList(const Tokens& tokens)
{
    auto* record = newRecord<RemoveInvalidEntitiesFromListEffect>(
        "EntityLists",
        "Removes non-existing entities, burning entities and invalid persons from the entitylist. "
        "Usefull for picking \"Event\"-entities");
    record->entityList = readText(tokens, 1, "no_list", "EntityList",
                                  "the list to clean (resolved for its ids; removals go to this name)");
    return record;
}

Effect* createGetEquipmentEntitesFromEntityList(const Tokens& tokens)
{
    auto* record = newRecord<GetEquipmentEntitesFromEntityListEffect>(
        "EntityLists",
        "Get the equipment from the caller and write them to a list (which is cleared before)");
    record->units = readText(tokens, 1, "no_list", "EntityList Units", "the units whose equipment is wanted");
    record->equipmentList = readText(tokens, 2, "no_list", "EntityListEquipment[out]",
                                     "name of the list that receives the equipment entities");
    return record;
}

Effect* createGetEntityChildWithDescription(const Tokens& tokens)
{
    auto* record = newRecord<GetEntityChildWithDescriptionEffect>(
        "EntityLists",
        "Search inside each entity of the entitylist if it has childs with the given descriotion "
        "(inside the Metadata Component)");
    record->callerList = readText(tokens, 1, "no_list", "EntityList Caller", "the parent entities");
    record->outList =
        readText(tokens, 2, "no_list", "EntityList Out", "name of the list that receives the children found");
    record->childDescription = readText(tokens, 3, "no_descriotion", "Description",
                                        "the text looked for, as written (no variable replacement)");
    record->clearListBefore = readFlag(tokens, 4, true, "ClearListBefore");
    return record;
}

Effect* createGetNextEntryFromEntityList(const Tokens& tokens)
{
    auto* record =
        newRecord<GetNextEntryFromEntityListEffect>("EntityList", "Cycles through a list of entities");
    record->entityList = readText(tokens, 1, "no_list", "EntityList", "");
    record->index = readText(tokens, 2, "index_var", "index", "");
    record->entityListOut = readText(tokens, 3, "no_list", "EntityListOUT", "");
    return record;
}

Effect* createSelectUnits(const Tokens& tokens)
{
    auto* record =
        newRecord<SelectUnitsEffect>("Units", "Select an entity or all entities out of an entityList");
    record->entityList = readText(tokens, 1, "no_list", "EntityList", "the entities to select");
    record->onlyOneUnit = readFlag(tokens, 2, true,
                                   "true = only one unit out of entityList will be selected<br>false = all "
                                   "entities out of entityList will be selected");
    return record;
}

} // namespace script::varek
