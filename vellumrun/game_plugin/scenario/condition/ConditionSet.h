#pragma once

#include "qsf/time/Time.h"
#include "scenario/condition/ControlsSeenDown.h"
#include "scenario/runtime/Condition.h"
#include "scenario/runtime/DocumentationDictionary.h"
#include "scenario/runtime/SetDispatchTable.h"

#include <cstdint>
#include <string>
#include <vector>

namespace script
{

class ScenarioHandler;

// What a condition's test gets besides its record.
struct ConditionContext
{
    // Time since the trigger last fired or was switched on.
    qsf::Time elapsed;
    // Global hash of the trigger being evaluated.
    std::uint32_t globalHash = 0xFFFFFFFFu;
    // What the trigger being evaluated saw of its controls; null without a trigger, when a press
    // condition remembers nothing and a control down counts as going down.
    ControlsSeenDown* controlsSeenDown = nullptr;
};

// Answers of CheckCondition.
enum ConditionAnswer : std::uint32_t
{
    CONDITION_DOES_NOT_HOLD = 0,
    CONDITION_HOLDS = 1,
    CONDITION_NOT_MINE = 2
};

// The dispatch every condition set shares: its factory and its check go through the
// set's one name table. A set keeps no state of its own, and records are shared by the
// entries of one file: state a condition keeps between updates lives with the trigger.
template <typename Set> class ConditionSet
{
public:
    using Test = bool (*)(Set& set, Condition& record, const ConditionContext& context);
    using Table = SetDispatchTable<Condition, Test>;

    explicit ConditionSet(ScenarioHandler* owner) : handler(owner) {}
    virtual ~ConditionSet() = default;
    ConditionSet(const ConditionSet&) = delete;
    ConditionSet& operator=(const ConditionSet&) = delete;

    // A new record for one of the set's names, null for any other. A condition whose
    // test is not built yet makes a record only for the documentation: in a script a
    // record no set answers would count as holding, so the parser reports the name as
    // unknown instead.
    static Condition* CreateCondition(std::vector<std::string> tokens)
    {
        const typename Table::Entry* entry = tokens.empty() ? nullptr : Set::table().find(tokens[0]);
        if (entry == nullptr || (entry->run == nullptr && !documentationMode))
        {
            return nullptr;
        }
        return Set::table().create(tokens);
    }

    // 1 holds, 0 does not hold (after the record's expected result), 2 not the set's name.
    // `seenDown` stands for the trigger's memory of its controls.
    std::uint32_t CheckCondition(qsf::Time elapsed, Condition* record, ControlsSeenDown* seenDown = nullptr)
    {
        return check(*record, ConditionContext{elapsed, 0xFFFFFFFFu, seenDown});
    }

    ScenarioHandler* handler;

protected:
    std::uint32_t check(Condition& record, const ConditionContext& context)
    {
        const typename Table::Entry* entry = Set::table().find(record.name.str());
        if (entry == nullptr || entry->run == nullptr)
        {
            return CONDITION_NOT_MINE;
        }
        const bool result = entry->run(static_cast<Set&>(*this), record, context);
        return result == record.expected ? CONDITION_HOLDS : CONDITION_DOES_NOT_HOLD;
    }
};

// Binds a member test `bool Set::Name(RecordType&, const ConditionContext&)` into a table entry.
template <typename Set, typename Record, bool (Set::*Method)(Record&, const ConditionContext&)>
bool runCondition(Set& set, Condition& record, const ConditionContext& context)
{
    return (set.*Method)(static_cast<Record&>(record), context);
}

} // namespace script
