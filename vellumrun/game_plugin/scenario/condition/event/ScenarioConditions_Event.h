#pragma once

#include "scenario/condition/ConditionSet.h"

namespace script
{

// Conditions on the scripted freeplay event and its objectives.
class ScenarioConditions_Event : public ConditionSet<ScenarioConditions_Event>
{
public:
    using ConditionSet::ConditionSet;

    static const Table& table();
};

} // namespace script
