#include "scenario/runtime/EntityListWrites.h"

#include "scenario/runtime/EffectWeights.h"
#include "scenario/runtime/ScenarioHandler.h"
#include "scenario/runtime/TextReading.h"

#include <algorithm>
#include <cstddef>
#include <unordered_set>
#include <vector>

namespace script
{

namespace
{

// A list this short is searched where it stands; past it a set of its ids pays.
constexpr std::size_t SEARCHED_IN_PLACE = 32;

} // namespace

void addEntitiesToList(ScenarioHandler& handler, std::string_view listName,
                       std::span<const std::uint64_t> entityIds)
{
    NamedStore<std::vector<std::uint64_t>>* store = handler.entityListStore(isGlobalName(listName));
    if (store == nullptr || entityIds.empty())
    {
        return;
    }
    std::vector<std::uint64_t>& list = store->getOrCreate(listName);
    if (entityIds.size() == 1 || list.size() + entityIds.size() <= SEARCHED_IN_PLACE)
    {
        spendWork(Work::LIST_ENTRIES_SEARCHED, list.size() * entityIds.size());
        for (const std::uint64_t id : entityIds)
        {
            if (std::find(list.begin(), list.end(), id) == list.end())
            {
                list.push_back(id);
            }
        }
        return;
    }
    spendWork(Work::LIST_ENTRIES, list.size() + entityIds.size());
    std::unordered_set<std::uint64_t> held(list.begin(), list.end());
    for (const std::uint64_t id : entityIds)
    {
        if (held.insert(id).second)
        {
            list.push_back(id);
        }
    }
}

void removeEntitiesFromList(ScenarioHandler& handler, std::string_view listName,
                            std::span<const std::uint64_t> entityIds)
{
    NamedStore<std::vector<std::uint64_t>>* store = handler.entityListStore(isGlobalName(listName));
    std::vector<std::uint64_t>* list = store != nullptr ? store->find(listName) : nullptr;
    if (list == nullptr || entityIds.empty())
    {
        return;
    }
    // Copies first: the ids may be a view of the list, which changes.
    if (entityIds.size() == 1)
    {
        spendWork(Work::LIST_ENTRIES_SEARCHED, list->size());
        const std::uint64_t removed = entityIds.front();
        std::erase(*list, removed);
        return;
    }
    spendWork(Work::LIST_ENTRIES, list->size() + entityIds.size());
    const std::unordered_set<std::uint64_t> removed(entityIds.begin(), entityIds.end());
    std::erase_if(*list, [&removed](std::uint64_t id) { return removed.contains(id); });
}

} // namespace script
