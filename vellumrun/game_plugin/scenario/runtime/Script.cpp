#include "scenario/runtime/Script.h"

#include "scenario/runtime/Condition.h"
#include "scenario/runtime/ConditionalBlock.h"
#include "scenario/runtime/Effect.h"

namespace script
{

namespace
{
template <typename Record> void deleteAll(const std::vector<Record*>& records)
{
    for (Record* record : records)
    {
        delete record;
    }
}
} // namespace

Script::~Script()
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

} // namespace script
