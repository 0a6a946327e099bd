/*
 * One multiplayer condition. create fills a record from tokens 1 and 2, each defaulting to
 * "no_list". On each check, the record's lists are resolved, and the results are written into the
 * running trigger found by the global hash that MPConditions::CheckCondition puts into the
 * context.
 */
#include "scenario/condition/mp/MPConditions.h"

#include "multiplayer/GuiSyncTriggers.h"
#include "plugin/Log.h"
#include "scenario/runtime/MainMapEntity.h"
#include "scenario/runtime/ParameterReader.h"

namespace script
{

// A function-local static, built once, with a single entry that maps the script name to its
// creator and adapter.
const MPConditions::Table& MPConditions::table()
{
    using Set = MPConditions;
    static const Table names{
        {"GUISync_SetCallersAndTargetCondition", &GUISync_SetCallersAndTargetCondition::create,
         &runCondition<Set, GUISync_SetCallersAndTargetCondition, &Set::GUISync_SetCallersAndTarget>},
    };
    return names;
}

Condition* GUISync_SetCallersAndTargetCondition::create(const std::vector<std::string>& tokens)
{
    // The record is allocated here and handed to the caller as a raw pointer.
    auto* record = new GUISync_SetCallersAndTargetCondition();
    record->category = "Multiplayer";
    record->description = "A condition which synchronizes two lists with the host. This is only usefull when "
                          "having the trigger in the GUI-Sync-Mode";
    // Token 1 names the caller list and token 2 the target list.
    record->callerList = getParameter<std::string>(tokens, 1, "no_list", "CallerList",
                                                   "The list of callers (for example the selected units");
    record->targetList = getParameter<std::string>(tokens, 2, "no_list", "TargetList",
                                                   "The target unit. Only the first entity is used!");
    return record;
}

bool MPConditions::GUISync_SetCallersAndTarget(GUISync_SetCallersAndTargetCondition& record,
                                               const ConditionContext& context)
{
    // The stored trigger, not the copy the update evaluates: later ticks send what is written here.
    Trigger* trigger = multiplayer::findRunningTrigger(context.globalHash);
    if (trigger == nullptr)
    {
        VELLUMRUN_LOG(qsf::LOG_INFO,
                      "GUISync_SetCallersAndTargetCondition: was not able to find and modify your "
                      "trigger");
        return false;
    }
    // Callers are copied into the trigger on every check, before the target list is looked at.
    trigger->syncCallerIds = record.callerList.copyIds(*handler);
    const std::span<const std::uint64_t> targets = record.targetList.ids(*handler);
    if (targets.empty())
    {
        // An empty target list leaves the trigger's previous syncTargetId unchanged and still
        // succeeds.
        return true;
    }
    // Only the first target is used. If it is not on the main map, the all-ones value is written
    // in its place.
    trigger->syncTargetId =
        findMainMapEntity(targets.front()) != nullptr ? targets.front() : 0xFFFFFFFFFFFFFFFFull;
    return true;
}

} // namespace script
