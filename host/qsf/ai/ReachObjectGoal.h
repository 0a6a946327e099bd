#pragma once

#include "qsf/map/Map.h"

#include <cstdint>

namespace qsf::ai
{

// Where a move action goes.
class NavigationGoal
{
public:
    virtual ~NavigationGoal() = default;
};

// To another entity. The stand-in walks to the target entity's own position; the
// target point is kept as given. The target is kept by id and creation number, so that an
// entity that took its id after it was destroyed is not walked to.
class ReachObjectGoal : public NavigationGoal
{
public:
    ReachObjectGoal(const Entity& caller, const Entity& target, std::uint32_t targetPointId,
                    bool useReservation)
        : mCallerId(caller.getId()), mTargetId(target.getId()),
          mTargetCreationNumber(target.getCreationNumber()), mTargetPointId(targetPointId),
          mUseReservation(useReservation)
    {
    }

    std::uint64_t getCallerId() const { return mCallerId; }
    std::uint64_t getTargetId() const { return mTargetId; }
    // Null once the target is gone.
    Entity* findTarget(const Map& map) const { return map.getKeptEntity(mTargetId, mTargetCreationNumber); }
    std::uint32_t getTargetPointId() const { return mTargetPointId; }
    bool getUseReservation() const { return mUseReservation; }

private:
    std::uint64_t mCallerId;
    std::uint64_t mTargetId;
    std::uint64_t mTargetCreationNumber;
    std::uint32_t mTargetPointId;
    bool mUseReservation;
};

} // namespace qsf::ai
