#pragma once

#include "scenario/runtime/Effect.h"
#include "scenario/runtime/SetDispatchTable.h"

#include <cstdint>
#include <string>
#include <vector>

namespace script
{

class ScenarioHandler;

// What an effect's handler gets besides its record.
struct EffectContext
{
    // Global hash of the trigger whose effects run.
    std::uint32_t globalHash = 0xFFFFFFFFu;
    // The entry of its list an effect that a limit stopped midway goes on from (see ListWalk.h).
    std::uint32_t firstEntry = 0;
};

// The dispatch every effect set shares: its factory and its execution go through
// the set's one name table. A set keeps no state between updates.
template <typename Set> class EffectSet
{
public:
    using Run = void (*)(Set& set, Effect& record, const EffectContext& context);
    using Table = SetDispatchTable<Effect, Run>;

    explicit EffectSet(ScenarioHandler* owner) : handler(owner) {}
    virtual ~EffectSet() = default;
    EffectSet(const EffectSet&) = delete;
    EffectSet& operator=(const EffectSet&) = delete;

    // A new record for one of the set's names, null for any other.
    static Effect* CreateEffect(std::vector<std::string> tokens) { return Set::table().create(tokens); }

    // False, touching nothing, when the record is not one the set runs.
    bool ExecuteEffect(Effect* record) { return execute(*record, EffectContext{}); }

    ScenarioHandler* handler;

protected:
    // False, touching nothing, when the name is not one the set runs.
    bool execute(Effect& record, const EffectContext& context)
    {
        const typename Table::Entry* entry = Set::table().find(record.name.str());
        if (entry == nullptr || entry->run == nullptr)
        {
            return false;
        }
        entry->run(static_cast<Set&>(*this), record, context);
        return true;
    }
};

// Binds a member handler `void Set::Name(RecordType&, const EffectContext&)` into a table entry.
template <typename Set, typename Record, void (Set::*Method)(Record&, const EffectContext&)>
void runEffect(Set& set, Effect& record, const EffectContext& context)
{
    (set.*Method)(static_cast<Record&>(record), context);
}

} // namespace script
