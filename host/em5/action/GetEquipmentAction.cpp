#include "em5/action/GetEquipmentAction.h"

#include "em5/component/EquipmentComponent.h"
#include "em5/game/EntityHelper.h"
#include "qsf/component/MetadataComponent.h"
#include "qsf/link/LinkComponent.h"
#include "qsf/map/Map.h"

namespace em5
{

qsf::action::Result GetEquipmentAction::updateAction(const qsf::Clock& clock)
{
    mElapsed += clock.getTimePassed();
    if (mElapsed < TAKE_TIME)
    {
        return qsf::action::RESULT_CONTINUE;
    }
    holdEquipment();
    return qsf::action::RESULT_DONE;
}

void GetEquipmentAction::holdEquipment()
{
    qsf::Entity& unit = getEntity();
    if (const qsf::Entity* held = EntityHelper(unit).getActiveEquipmentEntity(); held != nullptr)
    {
        const auto* equipment = held->getComponent<EquipmentComponent>();
        if (equipment->getEquipmentName() == mEquipmentName)
        {
            return;
        }
        // Put back: a unit's hands hold one piece of equipment.
        getMap().destroyEntityById(held->getId());
    }
    qsf::Entity& equipment = getMap().createEntity();
    equipment.createComponent<qsf::MetadataComponent>()->setName(mEquipmentName);
    equipment.createComponent<EquipmentComponent>()->setEquipmentName(mEquipmentName);
    equipment.createComponent<qsf::LinkComponent>()->setParentId(unit.getId());
}

} // namespace em5
