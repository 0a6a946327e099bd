/*
 * Record types that hold the parsed parameters of the component, action-plan and list-size
 * conditions, plus the factories that build them from a condition's tokens.
 * ComponentsAndVariablesConditions reads these fields each time a condition runs. The three
 * comparison records default their operator to "==".
 */
#pragma once

#include "scenario/runtime/Condition.h"
#include "scenario/runtime/Parameter.h"

#include <string>
#include <vector>

namespace script::componentsandvariables
{

using ConditionTokens = std::vector<std::string>;

struct ActionPlanIsEmptyCondition : Condition
{
    Parameter entityList;
    Parameter entityListOut;
};

// The two text tests share their fields.
struct ComponentPropertyTextCondition : Condition
{
    Parameter entityList;
    Parameter component;
    Parameter propertyName;
    Parameter stringToCheck;
    Parameter entityListOut;
};

// These empty subtypes give each text test its own record type. That lets the condition table bind
// runCondition to each one separately.
struct ComponentPropertyContainsStringCondition : ComponentPropertyTextCondition
{
};

struct ComponentPropertyMatchsStringCondition : ComponentPropertyTextCondition
{
};

struct CompareComponentPropertyToFloatVariableCondition : Condition
{
    Parameter entityList;
    Parameter component;
    Parameter propertyName;
    // CompareComponentPropertyToFloatVariable reads this through number(), as the right side of
    // its comparison.
    Parameter stringToCheck;
    Parameter entityListOut;
    Parameter operatorText = "==";
};

struct CompareEntityListSizesCondition : Condition
{
    Parameter entityList;
    // This is the second list; its size is compared against the size of entityList.
    Parameter entityList2;
    Parameter operatorText = "==";
};

struct CompareEntityListSizeWithValueCondition : Condition
{
    Parameter entityList;
    // This is resolved through number() and gives the value that the list size is compared with.
    Parameter value;
    Parameter operatorText = "==";
};

// Each factory turns a condition's tokens into a new record of the matching type.
Condition* createComponentPropertyContainsString(const ConditionTokens& tokens);
Condition* createComponentPropertyMatchsString(const ConditionTokens& tokens);
Condition* createCompareComponentPropertyToFloatVariable(const ConditionTokens& tokens);
Condition* createActionPlanIsEmpty(const ConditionTokens& tokens);
Condition* createCompareEntityListSizes(const ConditionTokens& tokens);
Condition* createCompareEntityListSizeWithValue(const ConditionTokens& tokens);

} // namespace script::componentsandvariables
