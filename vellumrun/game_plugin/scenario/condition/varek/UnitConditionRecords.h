#pragma once

#include "scenario/runtime/Condition.h"

#include <string>
#include <vector>

// Records of the Varek set's unit conditions. Scripts and the documentation export
// get them already; their tests are not built yet, so the set does not answer them.

namespace script
{

using ConditionTokens = std::vector<std::string>;

// An input list and an output list, for the plain list filters.
struct UnitListFilterCondition : Condition
{
    std::string entityList;
    std::string entityListOut;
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
    std::string animationName;

    static Condition* create(const ConditionTokens& tokens);
};

struct HasNameCondition : Condition
{
    std::string entityList;
    std::string localAssetName;
    std::string entityListOut;

    static Condition* create(const ConditionTokens& tokens);
};

struct DoorHasStateCondition : Condition
{
    std::string entityList;
    std::string entityListOut;
    std::string doorState;

    static Condition* create(const ConditionTokens& tokens);
};

struct HasEquipmentCondition : Condition
{
    std::string equipment;
    std::string entityList;
    std::string entityListOutWithEquipment;
    std::string entityListOutWithoutEquipment;

    static Condition* create(const ConditionTokens& tokens);
};

struct IsAnyEntityInSensorAreaCondition : Condition
{
    std::string areaEntities;
    std::string filterComponent;
    std::string targetListOut;

    static Condition* create(const ConditionTokens& tokens);
};

struct IsUnitInSensorAreaCondition : Condition
{
    std::string areaEntities;
    std::string targetList;
    std::string targetListOut;

    static Condition* create(const ConditionTokens& tokens);
};

} // namespace script
