#pragma once

#include "qsf/map/Prototype.h"
#include "scenario/runtime/Condition.h"
#include "scenario/runtime/Parameter.h"

#include <cstdint>
#include <string>
#include <vector>

// Records of the Varek set's general conditions. Texts are kept as written and
// resolved each time the condition is checked. Each record's `create` reads its
// parameters in parameter order.

namespace script
{

using ConditionTokens = std::vector<std::string>;

struct ChangeMouseIconConditionalCondition : Condition
{
    Parameter mouseIcon;

    static Condition* create(const ConditionTokens& tokens);
};

struct CompareValuesCondition : Condition
{
    Parameter value1;
    Parameter operatorText;
    Parameter value2;

    static Condition* create(const ConditionTokens& tokens);
};

struct CurrentActionPriorityMaximumCondition : Condition
{
    Parameter entityList;
    Parameter compareValue;
    Parameter entityListOut;

    static Condition* create(const ConditionTokens& tokens);
};

struct DistanceToUnitCondition : Condition
{
    Parameter centerUnit;
    Parameter targetUnit;
    Parameter distance;
    Parameter operatorText;
    Parameter targetUnitOut;

    static Condition* create(const ConditionTokens& tokens);
};

struct EntityListHasSizeCondition : Condition
{
    Parameter entityList;
    Parameter operatorText;
    Parameter compareValue;

    static Condition* create(const ConditionTokens& tokens);
};

struct IsGameModeCondition : Condition
{
    bool endless = true;
    bool challenge = true;
    bool campaign = false;
    bool multiplayerCoop = false;
    bool multiplayerCompetive = false;

    static Condition* create(const ConditionTokens& tokens);
};

struct IsModActiveCondition : Condition
{
    Parameter modName;

    static Condition* create(const ConditionTokens& tokens);
};

struct IsOpenHouseCondition : Condition
{
    Parameter entityList;
    Parameter entityListOut;

    static Condition* create(const ConditionTokens& tokens);
};

struct SquadPersonInValidStateCondition : Condition
{
    Parameter entityList;
    Parameter entityListOut;

    static Condition* create(const ConditionTokens& tokens);
};

// Its test is the person test: scripts written against it rely on that.
struct SquadVehicleInValidStateCondition : SquadPersonInValidStateCondition
{
    static Condition* create(const ConditionTokens& tokens);
};

struct TimerCondition : Condition
{
    Parameter seconds;

    static Condition* create(const ConditionTokens& tokens);
};

struct UnitIsSelectedCondition : Condition
{
    Parameter entityList;
    bool allUnitsFromListMustBeSelected = true;

    static Condition* create(const ConditionTokens& tokens);
};

// The centre is an id as written: neither a variable nor a list name.
struct UnitsInAreaCondition : Condition
{
    std::uint64_t centerUnit = qsf::Prototype::UNINITIALIZED_ID;
    float range = 200.0f;
    std::int32_t number = 1;
    Parameter assetName;
    Parameter operatorText;
    Parameter entityListOut;

    static Condition* create(const ConditionTokens& tokens);
};

} // namespace script
