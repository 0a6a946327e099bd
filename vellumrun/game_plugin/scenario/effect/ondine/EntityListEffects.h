/*
 * Declares the records of the script's entity-list effects and the create functions that build
 * them from a script line's tokens. Each record is an Effect that adds only the Parameters, and in
 * some cases a default value, for its effect. Each create function returns its record through an
 * Effect pointer.
 */
#pragma once

#include "scenario/effect/ondine/OndineParameters.h"

namespace script::ondine
{

struct AddEntityToEntityListEffect : Effect
{
    Parameter entityListWhichShouldBeAdded;
    Parameter entityListWhichIsIncreased;
};

struct GetSizeOfEntityListEffect : Effect
{
    Parameter entityList;
    Parameter entityCountVar;
};

struct SetLocalEntityListGlobalEffect : Effect
{
    Parameter localEntityList;
    Parameter globalEntityList;
};

struct GetAllEntitiesWithComponentEffect : Effect
{
    Parameter entityList;
    Parameter componentName;
    // Starts true; it keeps that value unless the create function sets it.
    bool clearList = true;
};

// The record of GetEntitiesOutOfEntityList, named as its log lines name it.
struct GetNumberOfEntitiesOutOfEntityListEffect : Effect
{
    Parameter entityList;
    // Starts at -1, a value no count takes, until the create function stores the number it reads.
    int number = -1;
};

struct RemoveAllEntitiesWithComponentEffect : Effect
{
    Parameter entityList;
    Parameter componentName;
};

struct RemoveAllEntitiesWithoutComponentEffect : Effect
{
    Parameter entityList;
    Parameter component;
};

struct GetAllEntitiesWithNameEffect : Effect
{
    Parameter entityList;
    Parameter entityName;
    // Starts true, as clearList does in the component record above.
    bool clearListBefore = true;
};

struct RemoveAllEntitiesWithNameEffect : Effect
{
    Parameter entityList;
    Parameter entityName;
};

// The create functions take a script line's tokens and give the record back as the Effect base.
Effect* createAddEntityToEntityList(const Tokens& tokens);
Effect* createGetSizeOfEntityList(const Tokens& tokens);
Effect* createSetLocalEntityListGlobal(const Tokens& tokens);
Effect* createGetAllEntitiesWithComponent(const Tokens& tokens);
Effect* createGetEntitiesOutOfEntityList(const Tokens& tokens);
Effect* createRemoveAllEntitiesWithComponent(const Tokens& tokens);
Effect* createRemoveAllEntitiesWithoutComponent(const Tokens& tokens);
Effect* createGetAllEntitiesWithName(const Tokens& tokens);
Effect* createRemoveAllEntitiesWithName(const Tokens& tokens);

} // namespace script::ondine
