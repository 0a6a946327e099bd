/*
 * Frees the condition, effect and conditional-block records that a script's triggers point to,
 * exactly once. A script owns these records alone until ShareRecords first runs on it. After that,
 * a SharedRecords holder keeps a copy of the trigger list and frees the records when the last
 * script holding it is destroyed, so no sharing script's destructor deletes them itself.
 */
#include "scenario/runtime/Script.h"

#include "scenario/runtime/Condition.h"
#include "scenario/runtime/ConditionalBlock.h"
#include "scenario/runtime/Effect.h"

#include <utility>

namespace script
{

namespace
{
template <typename Records> void deleteAll(const Records& records)
{
    for (auto* record : records)
    {
        delete record;
    }
}

void deleteRecords(const std::vector<Trigger>& triggers)
{
    for (const Trigger& trigger : triggers)
    {
        deleteAll(trigger.conditions);
        deleteAll(trigger.effects);
        for (const ConditionalBlock* block : trigger.conditionalBlocks)
        {
            deleteAll(block->conditions);
            deleteAll(block->thenEffects);
            deleteAll(block->elseEffects);
        }
        deleteAll(trigger.conditionalBlocks);
    }
}
} // namespace

// The triggers as parsed, kept for their records alone.
struct Script::SharedRecords
{
    std::vector<Trigger> triggers;

    explicit SharedRecords(std::vector<Trigger> parsed) : triggers(std::move(parsed)) {}
    SharedRecords(const SharedRecords&) = delete;
    SharedRecords& operator=(const SharedRecords&) = delete;
    ~SharedRecords() { deleteRecords(triggers); }
};

Script::~Script()
{
    // Once the records are shared, the SharedRecords holder frees them and this script does not.
    if (sharedRecords == nullptr)
    {
        deleteRecords(triggers);
    }
}

std::unique_ptr<Script> Script::ShareRecords(const std::string& globalNameBase)
{
    if (sharedRecords == nullptr)
    {
        // This copies the trigger list, pointers included, not the records, so both lists point to
        // the same records.
        sharedRecords = std::make_shared<SharedRecords>(triggers);
    }
    auto shared = std::make_unique<Script>();
    shared->sharedRecords = sharedRecords;
    shared->triggers = triggers;
    for (Trigger& trigger : shared->triggers)
    {
        trigger.NameGlobally(globalNameBase);
    }
    shared->IndexTriggers();
    return shared;
}

} // namespace script
