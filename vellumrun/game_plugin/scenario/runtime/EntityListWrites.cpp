/*
 * Writes many ids to an entity list at once. The list name picks the global or local store, and
 * the list's own add and remove dedupe, count and charge the work.
 */
#include "scenario/runtime/EntityListWrites.h"

#include "scenario/runtime/ScenarioHandler.h"
#include "scenario/runtime/TextReading.h"

namespace script
{

void addEntitiesToList(ScenarioHandler& handler, std::string_view listName,
                       std::span<const std::uint64_t> entityIds, std::size_t replaced)
{
    NamedStore<EntityIdList>* store = handler.entityListStore(isGlobalName(listName));
    // Checked before getOrCreate, so a write of no ids never creates a list.
    if (store == nullptr || entityIds.empty())
    {
        return;
    }
    store->getOrCreate(listName).add(entityIds, replaced);
}

void removeEntitiesFromList(ScenarioHandler& handler, std::string_view listName,
                            std::span<const std::uint64_t> entityIds)
{
    NamedStore<EntityIdList>* store = handler.entityListStore(isGlobalName(listName));
    if (EntityIdList* list = store != nullptr ? store->find(listName) : nullptr; list != nullptr)
    {
        list->remove(entityIds);
    }
}

} // namespace script
