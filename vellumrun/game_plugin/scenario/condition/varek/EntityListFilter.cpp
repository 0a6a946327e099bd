/*
 * Looks up entities on the main map by id and narrows one named entity list into another.
 * filterEntityList parses the input list's ids, empties the output list, and adds each id whose
 * entity exists and passes the predicate. Its answer is whether the output list then holds any id.
 */
#include "scenario/condition/varek/EntityListFilter.h"

#include "qsf/Qsf.h"

namespace script
{

qsf::Entity* findMainMapEntity(std::uint64_t entityId)
{
    qsf::Qsf* host = qsf::Qsf::instance();
    return host != nullptr ? host->getMainMap().getEntityById(entityId) : nullptr;
}

bool entityListHasIds(ScenarioHandler& handler, const std::string& listText)
{
    return !handler.GetEntityIdsFromString(listText).empty();
}

bool filterEntityList(ScenarioHandler& handler, const std::string& input, const std::string& output,
                      const std::function<bool(qsf::Entity&)>& passes)
{
    const std::vector<std::uint64_t> ids = handler.GetEntityIdsFromString(input);
    // The ids were read before this clear, so input and output may name the same list.
    handler.ClearEntityList(output, false);
    for (const std::uint64_t id : ids)
    {
        qsf::Entity* entity = findMainMapEntity(id);
        if (entity != nullptr && passes(*entity))
        {
            handler.AddEntityToList(output, id);
        }
    }
    return entityListHasIds(handler, output);
}

} // namespace script
