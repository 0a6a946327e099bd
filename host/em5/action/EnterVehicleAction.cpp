#include "em5/action/EnterVehicleAction.h"

#include "qsf/logic/action/Motion.h"
#include "qsf/map/EntityHelper.h"
#include "qsf/map/Map.h"

namespace em5
{

qsf::action::Result EnterVehicleAction::updateAction(const qsf::Clock& clock)
{
    const qsf::Entity* vehicle = getMap().getKeptEntity(mVehicleId, mVehicleCreationNumber);
    if (vehicle == nullptr || qsf::motion::stepToward(getEntity(), qsf::EntityHelper(*vehicle).getPosition(),
                                                      qsf::motion::WALK_SPEED, clock.getTimePassed()))
    {
        return qsf::action::RESULT_DONE;
    }
    return qsf::action::RESULT_CONTINUE;
}

} // namespace em5
