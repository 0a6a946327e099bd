#pragma once

#include "scenario/condition/ConditionSet.h"

namespace script
{

// Conditions on entities, components, variables and the map.
class ScenarioConditions_Ondine : public ConditionSet<ScenarioConditions_Ondine>
{
public:
    using ConditionSet::ConditionSet;

    static const Table& table();
};

} // namespace script
