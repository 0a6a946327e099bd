#pragma once

#include "scenario/condition/ConditionSet.h"

namespace script
{

// Conditions on multiplayer callers, targets and GUI synchronisation.
class MPConditions : public ConditionSet<MPConditions>
{
public:
    using ConditionSet::ConditionSet;

    // The hash of the trigger being evaluated reaches the GUI-sync condition.
    std::uint32_t CheckCondition(qsf::Time elapsed, Condition* record, std::uint32_t globalHash)
    {
        return check(*record, ConditionContext{elapsed, globalHash});
    }

    static const Table& table();
};

} // namespace script
