#pragma once

#include "scenario/condition/ConditionSet.h"

namespace script
{

// Conditions on reflected component properties and variables.
class ComponentsAndVariablesConditions : public ConditionSet<ComponentsAndVariablesConditions>
{
public:
    using ConditionSet::ConditionSet;

    static const Table& table();
};

} // namespace script
