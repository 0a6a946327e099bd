/*
 * Keeps an event's objectives unique by type id: creating returns an existing objective of that
 * type id instead of adding a second one, while lookup and removal scan the list in order and act
 * on the first match.
 */
#include "em5/freeplay/ObjectiveList.h"

#include <algorithm>

namespace em5
{

Objective& ObjectiveList::getOrCreateObjective(std::uint32_t typeId, Objective::ObjectiveType type,
                                               std::uint32_t eventId, std::uint32_t orderPriority)
{
    // When the type id already exists, the other arguments are ignored, so the existing objective
    // keeps its type, event id and priority.
    if (Objective* existing = getObjectiveByTypeId(typeId); existing != nullptr)
    {
        return *existing;
    }
    mObjectives.push_back(std::make_unique<Objective>(typeId, type, eventId, orderPriority));
    return *mObjectives.back();
}

Objective* ObjectiveList::getObjectiveByTypeId(std::uint32_t typeId) const
{
    const auto found =
        std::find_if(mObjectives.begin(), mObjectives.end(),
                     [typeId](const auto& objective) { return objective->getTypeId() == typeId; });
    return found != mObjectives.end() ? found->get() : nullptr;
}

bool ObjectiveList::removeObjectiveByTypeId(std::uint32_t typeId)
{
    const auto found =
        std::find_if(mObjectives.begin(), mObjectives.end(),
                     [typeId](const auto& objective) { return objective->getTypeId() == typeId; });
    if (found == mObjectives.end())
    {
        return false;
    }
    mObjectives.erase(found);
    return true;
}

} // namespace em5
