#pragma once

#include "qsf/ai/ReachObjectGoal.h"
#include "qsf/base/StringHash.h"
#include "qsf/logic/Action.h"
#include "qsf/time/Time.h"

#include <cstdint>
#include <memory>

namespace qsf::ai
{
class Path;
}

namespace em5
{

// Walks the entity to its goal at the stand-in walking speed (qsf::motion::WALK_SPEED),
// so it arrives after distance / speed seconds; done at once without a goal or target.
// At a single point it then faces the point's orientation, when the point has one.
class MoveAction : public qsf::Action
{
public:
    static constexpr std::uint32_t ACTION_ID = qsf::StringHash("em5::MoveAction");
    static constexpr std::uint32_t UNINITIALIZED_MOVEMENT_MODE = ~std::uint32_t(0);

    // 7 is not used.
    enum MovementMode : std::uint32_t
    {
        MOVEMENT_MODE_DEFAULT = 0,
        MOVEMENT_MODE_CARRY_PERSON = 1,
        MOVEMENT_MODE_WALK_BACKWARDS = 2,
        MOVEMENT_MODE_RUN_PANIC = 3,
        MOVEMENT_MODE_CIVIL_CAR_MOVES_TO_THE_SIDE = 4,
        MOVEMENT_MODE_PLAYER_VEHICLE_ON_EMERGENCY_OPERATIONS = 5,
        MOVEMENT_MODE_RUN = 6,
        MOVEMENT_MODE_MAGNET = 8,
        MOVEMENT_MODE_REDIRECT = 9,
        MOVEMENT_MODE_FREE_WALK = 10,
        MOVEMENT_MODE_FREE_RUN = 11
    };

    MoveAction() : qsf::Action(ACTION_ID) {}

    // Takes the goal over. The path and the time are kept as given.
    void init(qsf::ai::NavigationGoal* goal, std::uint32_t movementMode = UNINITIALIZED_MOVEMENT_MODE,
              const qsf::ai::Path* path = nullptr, qsf::Time timeLimit = qsf::Time::ZERO)
    {
        mGoal.reset(goal);
        mMovementMode = movementMode;
        mPath = path;
        mTimeLimit = timeLimit;
    }

    const qsf::ai::NavigationGoal* getGoal() const { return mGoal.get(); }
    std::uint32_t getMovementMode() const { return mMovementMode; }
    const qsf::ai::Path* getPath() const { return mPath; }
    qsf::Time getTimeLimit() const { return mTimeLimit; }

    const char* campClassName() const override { return "em5::MoveAction"; }
    qsf::action::Result updateAction(const qsf::Clock& clock) override;

private:
    std::unique_ptr<qsf::ai::NavigationGoal> mGoal;
    std::uint32_t mMovementMode = UNINITIALIZED_MOVEMENT_MODE;
    const qsf::ai::Path* mPath = nullptr;
    qsf::Time mTimeLimit;
};

} // namespace em5
