#include "qsf/logic/action/TurnToAction.h"

#include "qsf/logic/action/Motion.h"
#include "qsf/map/EntityHelper.h"
#include "qsf/map/Map.h"

namespace qsf
{

action::Result TurnToAction::updateAction(const Clock& clock)
{
    const Entity* target = getMap().getEntityById(mTargetEntityId);
    if (target == nullptr || motion::turnToward(getEntity(), EntityHelper(*target).getPosition(), mReverse,
                                                mDegreesPerSecond, clock.getTimePassed()))
    {
        return action::RESULT_DONE;
    }
    return action::RESULT_CONTINUE;
}

} // namespace qsf
