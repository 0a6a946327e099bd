/*
 * Builds the documented records for the component, action-plan and entity-list conditions of one
 * set, filling each field from a fixed token position. Token 0 holds the condition name that the
 * set's table looks up, so parameters start at index 1. The two text-match conditions share
 * createTextTest and differ only in their record type and description; every other factory fills
 * its own fields the same way. Each call returns a new record with its category set, Components,
 * Actions or EntityLists.
 */
#include "scenario/condition/componentsandvariables/ComponentsAndVariablesConditionRecords.h"

#include "scenario/runtime/RecordReaders.h"

namespace script::componentsandvariables
{

using records::newRecord;
using records::readText;

namespace
{

// Shared texts give every parameter of a kind the same description across the whole set.
const char* const UNITS_CHECKED = "Units that shall be checked";
const char* const COMPONENT_CHECKED = "Component that shall be checked";
const char* const PROPERTY_CHECKED = "Property of the Component that shall be checked";
// Every operator and text parameter of the set declares this description.
const char* const HOPED_FOR = "String that we hope to find inside the Property-Value";

// Both text-match records have the same five fields at the same positions, so one template fills
// either; the category is always Components.
template <typename Record> Condition* createTextTest(const ConditionTokens& tokens, const char* description)
{
    auto* record = newRecord<Record>("Components", description);
    record->entityList = readText(tokens, 1, "", "EntityList", UNITS_CHECKED);
    record->component = readText(tokens, 2, "", "Component", COMPONENT_CHECKED);
    record->propertyName = readText(tokens, 3, "", "PropertyName", PROPERTY_CHECKED);
    record->stringToCheck = readText(tokens, 4, "", "StringToCheck", HOPED_FOR);
    // The output list is token 5 here but token 6 in the float comparison, where the operator
    // takes token 4 and moves the rest along.
    record->entityListOut = readText(tokens, 5, "", "EntityListOut", UNITS_CHECKED);
    return record;
}

} // namespace

Condition* createComponentPropertyContainsString(const ConditionTokens& tokens)
{
    return createTextTest<ComponentPropertyContainsStringCondition>(
        tokens, "Trys to match the string with the components current value. The component just need to "
                "contain the string. Notice that bools are represented by 0 and 1 and not by true and false");
}

Condition* createComponentPropertyMatchsString(const ConditionTokens& tokens)
{
    return createTextTest<ComponentPropertyMatchsStringCondition>(
        tokens, "Returns true if the Components Value is exactly the value of \"StringToCheck\". Notice that "
                "bools are represented by 0 and 1 and not by true and false");
}

Condition* createCompareComponentPropertyToFloatVariable(const ConditionTokens& tokens)
{
    auto* record = newRecord<CompareComponentPropertyToFloatVariableCondition>(
        "Components", "Returns true if the comparison was succesfull for at least one entity");
    record->entityList = readText(tokens, 1, "", "EntityList", UNITS_CHECKED);
    record->component = readText(tokens, 2, "", "Component", COMPONENT_CHECKED);
    record->propertyName = readText(tokens, 3, "", "PropertyName", PROPERTY_CHECKED);
    // Only the operator parameters pass "==" where every other parameter passes empty text, and
    // they reuse the HOPED_FOR description.
    record->operatorText = readText(tokens, 4, "==", "Operator", HOPED_FOR);
    record->stringToCheck = readText(tokens, 5, "", "StringToCheck", HOPED_FOR);
    record->entityListOut = readText(tokens, 6, "", "EntityListOut", UNITS_CHECKED);
    return record;
}

Condition* createActionPlanIsEmpty(const ConditionTokens& tokens)
{
    // Actions is the only category in this set besides Components and EntityLists.
    auto* record = newRecord<ActionPlanIsEmptyCondition>(
        "Actions", "Checks if the ActionPlan of the selected unit(s) is empty. Will return true if it is the "
                   "case for at least one unit and outputs a list of entities that have a clean actionplan");
    record->entityList = readText(tokens, 1, "", "EntityList", UNITS_CHECKED);
    record->entityListOut = readText(tokens, 2, "", "EntityListOut", UNITS_CHECKED);
    return record;
}

Condition* createCompareEntityListSizes(const ConditionTokens& tokens)
{
    auto* record =
        newRecord<CompareEntityListSizesCondition>("EntityLists", "Compares the size of two entitylists");
    record->entityList = readText(tokens, 1, "", "EntityList", UNITS_CHECKED);
    // Tokens run list, operator, second list, in the order the comparison reads.
    record->operatorText = readText(tokens, 2, "==", "Operator", HOPED_FOR);
    record->entityList2 = readText(tokens, 3, "", "EntityList2", UNITS_CHECKED);
    return record;
}

Condition* createCompareEntityListSizeWithValue(const ConditionTokens& tokens)
{
    auto* record = newRecord<CompareEntityListSizeWithValueCondition>(
        "EntityLists", "Compares the size of one entitylist versus a value");
    record->entityList = readText(tokens, 1, "", "EntityList", UNITS_CHECKED);
    record->operatorText = readText(tokens, 2, "==", "Operator", HOPED_FOR);
    // Kept as text; its description allows a variable, so the factory does not resolve it.
    record->value = readText(tokens, 3, "", "Value",
                             "Value which we compare the Unitlist size to - can also hold a variable");
    return record;
}

} // namespace script::componentsandvariables
