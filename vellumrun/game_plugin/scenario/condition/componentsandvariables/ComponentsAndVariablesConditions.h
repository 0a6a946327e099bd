/*
 * Declares the condition set whose members evaluate component properties, action plans and
 * entity-list sizes. Each member takes its own record type plus a ConditionContext that the
 * definitions do not read. The record types are only forward-declared here, so code that builds or
 * reads records must include ComponentsAndVariablesConditionRecords.h. table() supplies the
 * entries that tie each condition name to its factory and its member.
 */
#pragma once

#include "scenario/condition/ConditionSet.h"

namespace script
{

namespace componentsandvariables
{
// Forward declarations are enough here because the member signatures take records only by
// reference.
struct ActionPlanIsEmptyCondition;
struct ComponentPropertyContainsStringCondition;
struct ComponentPropertyMatchsStringCondition;
struct CompareComponentPropertyToFloatVariableCondition;
struct CompareEntityListSizesCondition;
struct CompareEntityListSizeWithValueCondition;
} // namespace componentsandvariables

// Conditions on reflected component properties, action plans and entity-list sizes.
// Nothing is logged: an entity whose component or property cannot be read just does
// not pass.
class ComponentsAndVariablesConditions : public ConditionSet<ComponentsAndVariablesConditions>
{
public:
    using ConditionSet::ConditionSet;

    // Each call returns the same static table, which is defined in the .cpp.
    static const Table& table();

    bool
    ComponentPropertyContainsString(componentsandvariables::ComponentPropertyContainsStringCondition& record,
                                    const ConditionContext& context);
    bool ComponentPropertyMatchsString(componentsandvariables::ComponentPropertyMatchsStringCondition& record,
                                       const ConditionContext& context);
    bool CompareComponentPropertyToFloatVariable(
        componentsandvariables::CompareComponentPropertyToFloatVariableCondition& record,
        const ConditionContext& context);
    bool ActionPlanIsEmpty(componentsandvariables::ActionPlanIsEmptyCondition& record,
                           const ConditionContext& context);
    bool CompareEntityListSizes(componentsandvariables::CompareEntityListSizesCondition& record,
                                const ConditionContext& context);
    bool
    CompareEntityListSizeWithValue(componentsandvariables::CompareEntityListSizeWithValueCondition& record,
                                   const ConditionContext& context);
};

} // namespace script
