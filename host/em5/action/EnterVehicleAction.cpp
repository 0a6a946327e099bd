/*
 * Each update walks the person one step toward the vehicle's current position; on arrival the
 * person enters the vehicle's container.
 */
#include "em5/action/EnterVehicleAction.h"

#include "em5/game/EntityHelper.h"
#include "qsf/logic/action/Motion.h"
#include "qsf/map/EntityHelper.h"
#include "qsf/map/Map.h"

namespace em5
{

qsf::action::Result EnterVehicleAction::updateAction(const qsf::Clock& clock)
{
    // Looked up by id and creation number, so a destroyed vehicle, or another entity that took its
    // id, gives null and the action ends.
    qsf::Entity* vehicle = getMap().getKeptEntity(mVehicleId, mVehicleCreationNumber);
    if (vehicle == nullptr)
    {
        return qsf::action::RESULT_DONE;
    }
    if (!qsf::motion::stepToward(getEntity(), qsf::EntityHelper(*vehicle).getPosition(),
                                 qsf::motion::WALK_SPEED, clock.getTimePassed()))
    {
        return qsf::action::RESULT_CONTINUE;
    }
    EntityHelper(getEntity()).enterContainer(*vehicle, 0, false);
    return qsf::action::RESULT_DONE;
}

} // namespace em5
