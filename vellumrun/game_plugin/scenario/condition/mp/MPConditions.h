#pragma once

#include "scenario/condition/ConditionSet.h"
#include "scenario/runtime/Parameter.h"

namespace script
{

struct GUISync_SetCallersAndTargetCondition : Condition
{
    Parameter callerList;
    Parameter targetList;

    static Condition* create(const std::vector<std::string>& tokens);
};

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

    bool GUISync_SetCallersAndTarget(GUISync_SetCallersAndTargetCondition& record,
                                     const ConditionContext& context);
};

} // namespace script
