#pragma once

#include "em5/freeplay/Objective.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace em5
{

// An event's objectives in the order they were made.
class ObjectiveList
{
public:
    Objective& getOrCreateObjective(std::uint32_t typeId, Objective::ObjectiveType type,
                                    std::uint32_t eventId, std::uint32_t orderPriority);
    // Null when the event has none of that type id.
    Objective* getObjectiveByTypeId(std::uint32_t typeId) const;
    bool removeObjectiveByTypeId(std::uint32_t typeId);

    const std::vector<std::unique_ptr<Objective>>& getObjectives() const { return mObjectives; }

private:
    std::vector<std::unique_ptr<Objective>> mObjectives;
};

} // namespace em5
