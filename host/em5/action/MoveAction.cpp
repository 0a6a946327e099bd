#include "em5/action/MoveAction.h"

#include "qsf/logic/action/Motion.h"
#include "qsf/map/EntityHelper.h"
#include "qsf/map/Map.h"

namespace em5
{

qsf::action::Result MoveAction::updateAction(const qsf::Clock& clock)
{
    const auto* goal = dynamic_cast<const qsf::ai::ReachObjectGoal*>(mGoal.get());
    const qsf::Entity* target = goal != nullptr ? getMap().getEntityById(goal->getTargetId()) : nullptr;
    if (target == nullptr || qsf::motion::stepToward(getEntity(), qsf::EntityHelper(*target).getPosition(),
                                                     qsf::motion::WALK_SPEED, clock.getTimePassed()))
    {
        return qsf::action::RESULT_DONE;
    }
    return qsf::action::RESULT_CONTINUE;
}

} // namespace em5
