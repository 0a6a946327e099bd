/*
 * Reads, rebuilds and filters the handler's named entity lists by id, skipping ids with no
 * main-map entity; each writer ends by rereading the list, so its answer is what the list then
 * holds.
 */
#include "scenario/condition/EntityListFilter.h"

#include "scenario/runtime/EntityListWrites.h"

namespace script
{

bool entityListHasIds(ScenarioHandler& handler, const Parameter& listText)
{
    return !listText.ids(handler).empty();
}

bool replaceEntityList(ScenarioHandler& handler, const Parameter& list, const std::vector<std::uint64_t>& ids)
{
    handler.ClearEntityList(list.text(), false);
    addEntitiesToList(handler, list.text(), ids);
    return entityListHasIds(handler, list);
}

std::vector<std::uint64_t> existingEntityIds(const std::vector<std::uint64_t>& ids)
{
    std::vector<std::uint64_t> existing;
    for (const std::uint64_t id : ids)
    {
        // Order is kept, and a repeated id that exists stays repeated.
        if (findMainMapEntity(id) != nullptr)
        {
            existing.push_back(id);
        }
    }
    return existing;
}

bool filterEntityList(ScenarioHandler& handler, const Parameter& input, const Parameter& output,
                      const std::function<bool(qsf::Entity&)>& passes)
{
    // A copy: the output may be the input list.
    const std::vector<std::uint64_t> ids = input.copyIds(handler);
    // Clearing here is why the ids were copied first: when output names the input list, its ids
    // are already taken.
    handler.ClearEntityList(output.text(), false);
    std::vector<std::uint64_t> passing;
    for (const std::uint64_t id : ids)
    {
        qsf::Entity* entity = findMainMapEntity(id);
        if (entity != nullptr && passes(*entity))
        {
            passing.push_back(id);
        }
    }
    addEntitiesToList(handler, output.text(), passing);
    return entityListHasIds(handler, output);
}

} // namespace script
