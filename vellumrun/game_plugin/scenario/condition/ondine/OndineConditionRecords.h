#pragma once

#include "scenario/runtime/Condition.h"
#include "scenario/runtime/Parameter.h"

#include <cstdint>
#include <string>
#include <vector>

// Records of the Ondine condition set. Texts are kept as written and resolved each
// time the condition is checked. Each `create` reads the parameters in parameter order.

namespace script::ondine
{

using ConditionTokens = std::vector<std::string>;

struct IsCmdButtonClickedCondition : Condition
{
    Parameter cmdButtonId;

    static Condition* create(const ConditionTokens& tokens);
};

// Read in the order MinHour, MaxHour, MinMinute, MaxMinute.
struct IsDayTimeCondition : Condition
{
    std::int32_t minHour = 0;
    std::int32_t minMinute = 0;
    std::int32_t maxHour = 0;
    std::int32_t maxMinute = 0;

    static Condition* create(const ConditionTokens& tokens);
};

struct IsEntityExistingCondition : Condition
{
    Parameter entityList;

    static Condition* create(const ConditionTokens& tokens);
};

struct HasSelectionMouseClickCommandCondition : Condition
{
    Parameter command;
    Parameter entityList;

    static Condition* create(const ConditionTokens& tokens);
};

// The button is found when the record is made: "Right" and "Left" trade places in the
// text, and the first mouse button whose description does not hold it is watched.
struct OnMousePressedCondition : Condition
{
    std::string mouseButton;
    std::uint64_t buttonIndex = 0;

    static Condition* create(const ConditionTokens& tokens);
};

struct EntityHasComponentCondition : Condition
{
    Parameter entityList;
    Parameter component;
    Parameter entityListOut;

    static Condition* create(const ConditionTokens& tokens);
};

// The two share their parameters.
struct PickedEntityListCondition : Condition
{
    Parameter entityList;
    bool clearOldList = true;
};

struct IsAnyEntityUnderMouseCondition : PickedEntityListCondition
{
    static Condition* create(const ConditionTokens& tokens);
};

struct IsAnyEntitySelectedCondition : PickedEntityListCondition
{
    static Condition* create(const ConditionTokens& tokens);
};

// The two share their parameters.
struct UnitActionCondition : Condition
{
    Parameter entityList;
    Parameter actionName;
};

struct IsActionInPlanCondition : UnitActionCondition
{
    static Condition* create(const ConditionTokens& tokens);
};

struct IsCurrentActionCondition : UnitActionCondition
{
    static Condition* create(const ConditionTokens& tokens);
};

struct IsScenarioActiveCondition : Condition
{
    Parameter scenarioFile;

    static Condition* create(const ConditionTokens& tokens);
};

struct IsVehicleMovingCondition : Condition
{
    Parameter entityList;

    static Condition* create(const ConditionTokens& tokens);
};

} // namespace script::ondine
