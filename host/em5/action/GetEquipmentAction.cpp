/*
 * Carries out the timed equipment pickup. onStartup refuses the action when its vehicle is already
 * gone or flying; updateAction adds up passed time until TAKE_TIME, checks the vehicle again and
 * then gives the unit the equipment. holdEquipment keeps an already held piece of the same name,
 * and otherwise destroys the held piece and creates a new equipment entity linked to the unit.
 */
#include "em5/action/GetEquipmentAction.h"

#include "em5/component/EquipmentComponent.h"
#include "em5/component/RoadVehicleComponent.h"
#include "em5/game/EntityHelper.h"
#include "qsf/component/MetadataComponent.h"
#include "qsf/link/LinkComponent.h"
#include "qsf/log/HostWarning.h"
#include "qsf/map/Map.h"

namespace em5
{

bool GetEquipmentAction::onStartup()
{
    return canTakeFromVehicle();
}

qsf::action::Result GetEquipmentAction::updateAction(const qsf::Clock& clock)
{
    mElapsed += clock.getTimePassed();
    // With TAKE_TIME at 1000 ms and frames of 100 ms, the tenth update reaches it, and the pickup
    // happens on that update.
    if (mElapsed < TAKE_TIME)
    {
        return qsf::action::RESULT_CONTINUE;
    }
    if (canTakeFromVehicle())
    {
        holdEquipment();
    }
    // Done either way: a refused pickup is not tried again.
    return qsf::action::RESULT_DONE;
}

bool GetEquipmentAction::canTakeFromVehicle() const
{
    // Without a vehicle, as with the name-and-slot init, there is nothing to check.
    if (mVehicleId == qsf::Prototype::UNINITIALIZED_ID)
    {
        return true;
    }
    // Looked up now: the vehicle may have been destroyed, its id taken by another entity, or it may
    // have taken off, while the unit walked.
    const qsf::Entity* vehicle = getMap().getKeptEntity(mVehicleId, mVehicleCreationNumber);
    const auto* helicopter = vehicle != nullptr ? vehicle->getComponent<HelicopterComponent>() : nullptr;
    if (vehicle != nullptr && (helicopter == nullptr || !helicopter->isFlying()))
    {
        return true;
    }
    qsf::logHostWarning("em5::GetEquipmentAction: entity " + std::to_string(getEntityId()) + " takes no " +
                        mEquipmentName + ": its vehicle " + std::to_string(mVehicleId) +
                        (vehicle == nullptr ? " is gone" : " is flying"));
    return false;
}

void GetEquipmentAction::holdEquipment()
{
    qsf::Entity& unit = getEntity();
    if (const qsf::Entity* held = EntityHelper(unit).getActiveEquipmentEntity(); held != nullptr)
    {
        const auto* equipment = held->getComponent<EquipmentComponent>();
        if (equipment->getEquipmentName() == mEquipmentName)
        {
            // The same name is already in hand, so nothing is replaced or created again.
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
