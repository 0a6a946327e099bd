/*
 * Steps the entity toward its navigation goal on each update. A single-point goal targets a fixed
 * position and may set the final rotation. An object goal looks its target up on the map again on
 * every update, so the walk follows a target that moves.
 */
#include "em5/action/MoveAction.h"

#include "qsf/ai/ReachSinglePointGoal.h"
#include "qsf/component/TransformComponent.h"
#include "qsf/logic/action/Motion.h"
#include "qsf/map/EntityHelper.h"
#include "qsf/map/Map.h"

namespace em5
{

qsf::action::Result MoveAction::updateAction(const qsf::Clock& clock)
{
    if (const auto* point = dynamic_cast<const qsf::ai::ReachSinglePointGoal*>(mGoal.get()); point != nullptr)
    {
        const qsf::logic::TargetPoint& target = point->getTargetPoint();
        if (!qsf::motion::stepToward(getEntity(), target.position, qsf::motion::WALK_SPEED,
                                     clock.getTimePassed()))
        {
            return qsf::action::RESULT_CONTINUE;
        }
        // Arrived: face the way the point asks for, when it asks.
        if (auto* transform = getEntity().getComponent<qsf::TransformComponent>();
            transform != nullptr && target.orientation)
        {
            transform->setRotation(*target.orientation);
        }
        return qsf::action::RESULT_DONE;
    }
    // A goal of neither kind, or no goal at all, gives null here, and the action ends at once.
    const auto* goal = dynamic_cast<const qsf::ai::ReachObjectGoal*>(mGoal.get());
    const qsf::Entity* target = goal != nullptr ? goal->findTarget(getMap()) : nullptr;
    // stepToward is true on arrival, so both arrival and a lost target end the action.
    if (target == nullptr || qsf::motion::stepToward(getEntity(), qsf::EntityHelper(*target).getPosition(),
                                                     qsf::motion::WALK_SPEED, clock.getTimePassed()))
    {
        return qsf::action::RESULT_DONE;
    }
    return qsf::action::RESULT_CONTINUE;
}

} // namespace em5
