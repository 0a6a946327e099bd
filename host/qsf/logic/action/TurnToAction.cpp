/*
 * Turns an entity toward a target entity a little each tick. The target is remembered by its id
 * and its creation number, so a later entity that reuses the id is not mistaken for it.
 */
#include "qsf/logic/action/TurnToAction.h"

#include "qsf/logic/action/Motion.h"
#include "qsf/map/EntityHelper.h"
#include "qsf/map/Map.h"

namespace qsf
{

void TurnToAction::init(std::uint64_t targetEntityId, bool reverse, float degreesPerSecond)
{
    // Pins the target to whichever entity holds the id at init time. A subclass that already knows
    // the creation number passes it straight to initTarget.
    initTarget(targetEntityId, getMap().getCreationNumberById(targetEntityId), reverse, degreesPerSecond);
}

void TurnToAction::initTarget(std::uint64_t targetEntityId, std::uint64_t targetCreationNumber, bool reverse,
                              float degreesPerSecond)
{
    mTargetEntityId = targetEntityId;
    mTargetCreationNumber = targetCreationNumber;
    mReverse = reverse;
    mDegreesPerSecond = degreesPerSecond;
}

action::Result TurnToAction::updateAction(const Clock& clock)
{
    // A null result from getKeptEntity ends the action at once rather than turning toward another
    // entity.
    const Entity* target = getMap().getKeptEntity(mTargetEntityId, mTargetCreationNumber);
    if (target == nullptr || motion::turnToward(getEntity(), EntityHelper(*target).getPosition(), mReverse,
                                                mDegreesPerSecond, clock.getTimePassed()))
    {
        return action::RESULT_DONE;
    }
    return action::RESULT_CONTINUE;
}

} // namespace qsf
