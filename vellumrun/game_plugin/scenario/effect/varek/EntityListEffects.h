/*
 * Declares the records for the entity-list effects and the factories that build them. Each struct
 * holds the settings one effect was parsed with, and each create function turns the tokens of one
 * script line into such a record. The record is returned typed as the base Effect. Most settings
 * are Parameters; a few are plain bools with fixed defaults.
 */
#pragma once

#include "scenario/effect/varek/VarekParameters.h"

namespace script::varek
{

struct PickUnitsFromEntityListEffect : Effect
{
    Parameter entityList;
    Parameter newEntityList;
    bool clearNewListBefore = true;
    Parameter maxNumber;
    Parameter range;
};

struct PickClosestUnitsFromEntityListEffect : Effect
{
    Parameter entityList;
    Parameter newEntityList;
    bool clearNewList = true;
    Parameter maxNumber;
    Parameter centerUnit;
    // No parameter fills it and nothing reads it.
    bool unused = false;
};

struct ClearEntityIdListEffect : Effect
{
    Parameter entityList;
    bool deleteList = false;
};

struct AddSelectionToEntityIdListEffect : Effect
{
    Parameter entityList;
    bool deleteOldEntities = false;
};

struct AddUnitsFromTypeToEntityListEffect : Effect
{
    Parameter entityList;
    Parameter unitType;
    bool deleteOldEntities = false;
    // Unlike the Parameter named centerUnit in PickClosestUnitsFromEntityListEffect, this one is a
    // raw uint64, and it defaults to all bits set.
    uint64 centerUnit = ~uint64(0);
    Parameter radius;
    Parameter maxNumber;
};

struct RemoveInvalidEntitiesFromListEffect : Effect
{
    Parameter entityList;
};

struct GetEquipmentEntitesFromEntityListEffect : Effect
{
    Parameter units;
    Parameter equipmentList;
};

struct GetEntityChildWithDescriptionEffect : Effect
{
    Parameter callerList;
    Parameter outList;
    // The text looked for in the children's metadata descriptions.
    Parameter childDescription;
    bool clearListBefore = true;
};

struct GetNextEntryFromEntityListEffect : Effect
{
    Parameter entityList;
    Parameter index;
    Parameter entityListOut;
};

struct SelectUnitsEffect : Effect
{
    Parameter entityList;
    bool onlyOneUnit = true;
};

// Each factory reads the fields of its own struct from the given tokens and hands the record back
// as an Effect pointer.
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
