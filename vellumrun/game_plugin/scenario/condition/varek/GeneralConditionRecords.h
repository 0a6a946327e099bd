#pragma once

#include "qsf/map/Prototype.h"
#include "scenario/runtime/Condition.h"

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
    std::string mouseIcon;

    static Condition* create(const ConditionTokens& tokens);
};

struct CompareValuesCondition : Condition
{
    std::string value1;
    std::string operatorText;
    std::string value2;

    static Condition* create(const ConditionTokens& tokens);
};

struct CurrentActionPriorityMaximumCondition : Condition
{
    std::string entityList;
    std::string compareValue;
    std::string entityListOut;

    static Condition* create(const ConditionTokens& tokens);
};

struct DistanceToUnitCondition : Condition
{
    std::string centerUnit;
    std::string targetUnit;
    std::string distance;
    std::string operatorText;
    std::string targetUnitOut;

    static Condition* create(const ConditionTokens& tokens);
};

struct EntityListHasSizeCondition : Condition
{
    std::string entityList;
    std::string operatorText;
    std::string compareValue;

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
    std::string modName;

    static Condition* create(const ConditionTokens& tokens);
};

struct IsOpenHouseCondition : Condition
{
    std::string entityList;
    std::string entityListOut;

    static Condition* create(const ConditionTokens& tokens);
};

struct SquadPersonInValidStateCondition : Condition
{
    std::string entityList;
    std::string entityListOut;

    static Condition* create(const ConditionTokens& tokens);
};

// Its test is the person test: scripts written against it rely on that.
struct SquadVehicleInValidStateCondition : SquadPersonInValidStateCondition
{
    static Condition* create(const ConditionTokens& tokens);
};

struct TimerCondition : Condition
{
    std::string seconds;

    static Condition* create(const ConditionTokens& tokens);
};

struct UnitIsSelectedCondition : Condition
{
    std::string entityList;
    bool allUnitsFromListMustBeSelected = true;

    static Condition* create(const ConditionTokens& tokens);
};

// The centre is an id as written: neither a variable nor a list name.
struct UnitsInAreaCondition : Condition
{
    std::uint64_t centerUnit = qsf::Prototype::UNINITIALIZED_ID;
    float range = 200.0f;
    std::int32_t number = 1;
    std::string assetName;
    std::string operatorText;
    std::string entityListOut;

    static Condition* create(const ConditionTokens& tokens);
};

} // namespace script
