#pragma once

#include "scenario/effect/varek/VarekParameters.h"

namespace script::varek
{

struct PickUnitsFromEntityListEffect : Effect
{
    std::string entityList;
    std::string newEntityList;
    bool clearNewListBefore = true;
    std::string maxNumber;
    std::string range;
};

struct PickClosestUnitsFromEntityListEffect : Effect
{
    std::string entityList;
    std::string newEntityList;
    bool clearNewList = true;
    std::string maxNumber;
    std::string centerUnit;
    // No parameter fills it and nothing reads it.
    bool unused = false;
};

struct ClearEntityIdListEffect : Effect
{
    std::string entityList;
    bool deleteList = false;
};

struct AddSelectionToEntityIdListEffect : Effect
{
    std::string entityList;
    bool deleteOldEntities = false;
};

struct AddUnitsFromTypeToEntityListEffect : Effect
{
    std::string entityList;
    std::string unitType;
    bool deleteOldEntities = false;
    uint64 centerUnit = ~uint64(0);
    std::string radius;
    std::string maxNumber;
};

struct RemoveInvalidEntitiesFromListEffect : Effect
{
    std::string entityList;
};

struct GetEquipmentEntitesFromEntityListEffect : Effect
{
    std::string units;
    std::string equipmentList;
};

struct GetEntityChildWithDescriptionEffect : Effect
{
    std::string callerList;
    std::string outList;
    // The text looked for in the children's metadata descriptions.
    std::string childDescription;
    bool clearListBefore = true;
};

struct GetNextEntryFromEntityListEffect : Effect
{
    std::string entityList;
    std::string index;
    std::string entityListOut;
};

struct SelectUnitsEffect : Effect
{
    std::string entityList;
    bool onlyOneUnit = true;
};

Effect* createPickUnitsFromEntityList(const Tokens& tokens);
Effect* createPickClosestUnitsFromEntityList(const Tokens& tokens);
Effect* createClearEntityIdList(const Tokens& tokens);
Effect* createAddSelectionToEntityIdList(const Tokens& tokens);
Effect* createAddUnitsFromTypeToEntityList(const Tokens& tokens);
Effect* createRemoveInvalidEntitiesFromList(const Tokens& tokens);
Effect* createGetEquipmentEntitesFromEntityList(const Tokens& tokens);
Effect* createGetEntityChildWithDescription(const Tokens& tokens);
Effect* createGetNextEntryFromEntityList(const Tokens& tokens);
Effect* createSelectUnits(const Tokens& tokens);

} // namespace script::varek
