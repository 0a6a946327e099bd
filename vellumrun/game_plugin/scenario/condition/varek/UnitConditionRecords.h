/*
 * Declares the records for the unit conditions. Each record derives from Condition, holds one
 * Parameter per scenario parameter and has a static create that builds it from a ConditionTokens
 * list. The five list filters share UnitListFilterCondition, so one template can fill their input
 * and output lists. The other records declare their own fields.
 */
#pragma once

#include "scenario/runtime/Condition.h"
#include "scenario/runtime/Parameter.h"

#include <string>
#include <vector>

// Records of the Varek set's unit conditions.

namespace script
{

using ConditionTokens = std::vector<std::string>;

// An input list and an output list, for the plain list filters.
struct UnitListFilterCondition : Condition
{
    // Token 1: the name of the list to check.
    Parameter entityList;
    // Token 2: the name of the list that receives the result.
    Parameter entityListOut;
};

struct CanBeTowedCondition : UnitListFilterCondition
{
    static Condition* create(const ConditionTokens& tokens);
};

struct IsSirenEnabledCondition : UnitListFilterCondition
{
    static Condition* create(const ConditionTokens& tokens);
};

struct ObjectIsBurningCondition : UnitListFilterCondition
{
    static Condition* create(const ConditionTokens& tokens);
};

struct HasParentCondition : UnitListFilterCondition
{
    static Condition* create(const ConditionTokens& tokens);
};

struct IsAnimationCurrentlyPlayingCondition : UnitListFilterCondition
{
    // Token 3, read after the two inherited lists.
    Parameter animationName;

    static Condition* create(const ConditionTokens& tokens);
};

struct HasNameCondition : Condition
{
    Parameter entityList;
    Parameter localAssetName;
    Parameter entityListOut;

    static Condition* create(const ConditionTokens& tokens);
};

struct DoorHasStateCondition : Condition
{
    Parameter entityList;
    Parameter entityListOut;
    Parameter doorState;

    static Condition* create(const ConditionTokens& tokens);
};

struct HasEquipmentCondition : Condition
{
    // Field order does not follow token order: equipment is token 2 and the input list is token 1.
    Parameter equipment;
    Parameter entityList;
    Parameter entityListOutWithEquipment;
    Parameter entityListOutWithoutEquipment;

    static Condition* create(const ConditionTokens& tokens);
};

struct IsAnyEntityInSensorAreaCondition : Condition
{
    Parameter areaEntities;
    Parameter filterComponent;
    Parameter targetListOut;

    static Condition* create(const ConditionTokens& tokens);
};

struct IsUnitInSensorAreaCondition : Condition
{
    Parameter areaEntities;
    Parameter targetList;
    Parameter targetListOut;

    static Condition* create(const ConditionTokens& tokens);
};

} // namespace script
