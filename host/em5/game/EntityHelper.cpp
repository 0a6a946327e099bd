/*
 * Answers questions about one entity from its components and from the running host's main map. It
 * changes the entity only through the pointer that the non-const constructor sets. Queries that
 * need the host or game singletons return null when those are absent, except the boundary check,
 * which returns true. Parent, equipment and container links all go through qsf::LinkComponent, so
 * the parent set by enterContainer is the one getParentEntity later finds.
 */
#include "em5/game/EntityHelper.h"

#include "em5/component/CommandableComponent.h"
#include "em5/component/EquipmentComponent.h"
#include "em5/component/RoadVehicleComponent.h"
#include "em5/component/VehicleComponent.h"
#include "em5/fire/FireComponent.h"
#include "em5/game/Game.h"
#include "qsf/Qsf.h"
#include "qsf/link/LinkComponent.h"
#include "qsf/map/EntityHelper.h"
#include "qsf/physics/BulletCollisionComponent.h"
#include "shown/ShownEvents.h"

#include <string>

namespace em5
{

bool EntityHelper::isVehicle() const
{
    return mEntity.getComponent<VehicleComponent>() != nullptr;
}

void EntityHelper::startFire(FreeplayEvent* freeplayEvent, bool flag) const
{
    (void)flag;
    if (mMutableEntity != nullptr)
    {
        FireComponent::startFire(*mMutableEntity, freeplayEvent);
    }
}

void EntityHelper::stopFire() const
{
    if (mMutableEntity != nullptr)
    {
        FireComponent::stopFire(*mMutableEntity);
    }
}

FreeplayEvent* EntityHelper::getFreeplayEvent() const
{
    const FireComponent* fire = mEntity.getComponent<FireComponent>();
    // The event comes only from the fire component, so an entity without one reports none even
    // when its burning unit flag is set.
    return fire != nullptr ? fire->getFreeplayEvent() : nullptr;
}

void EntityHelper::setCollisionEnabled(bool enabled) const
{
    // This needs both a mutable entity and a collision component; otherwise nothing changes and no
    // component is created.
    if (auto* collision = mMutableEntity != nullptr
                              ? mMutableEntity->getComponent<qsf::BulletCollisionComponent>()
                              : nullptr;
        collision != nullptr)
    {
        collision->setActive(enabled);
    }
}

qsf::Entity* EntityHelper::getParentEntity() const
{
    const qsf::LinkComponent* link = mEntity.getComponent<qsf::LinkComponent>();
    qsf::Qsf* host = qsf::Qsf::instance();
    if (link == nullptr || host == nullptr)
    {
        return nullptr;
    }
    return host->getMainMap().getEntityById(link->getParentId());
}

bool EntityHelper::isInMapBoundaries() const
{
    qsf::Qsf* host = qsf::Qsf::instance();
    // Without a host there is no map to test against, so the answer is true rather than false.
    return host == nullptr ||
           host->getMainMap().getGeometry().isInBoundaries(qsf::EntityHelper(mEntity).getPosition());
}

void EntityHelper::unlinkFromParent() const
{
    if (auto* link = mEntity.getComponent<qsf::LinkComponent>(); link != nullptr)
    {
        link->unlinkFromParent();
    }
}

void EntityHelper::enterContainer(qsf::Entity& container, std::uint32_t slot, bool flag) const
{
    (void)slot;
    (void)flag;
    if (mMutableEntity == nullptr)
    {
        return;
    }
    // The link component is created when missing, and its parent id is overwritten, so an entity
    // already linked elsewhere moves to the new container without first being unlinked.
    mMutableEntity->getOrCreateComponent<qsf::LinkComponent>()->setParentId(container.getId());
    mMutableEntity->setHidden(true);
    host::show("CONTAINER", "entity " + std::to_string(mMutableEntity->getId()) + " entered entity " +
                                std::to_string(container.getId()));
}

const OrderInfo* EntityHelper::getOrderInfo() const
{
    const auto* commandable = mEntity.getComponent<CommandableComponent>();
    Game* game = Game::getInstance();
    if (commandable == nullptr || game == nullptr)
    {
        return nullptr;
    }
    // The commandable component's unit type serves as the order info id, which is the string hash
    // of the order info's name.
    return game->getOrderInfoManager().getOrderInfoById(commandable->getUnitType());
}

qsf::Entity* EntityHelper::getActiveEquipmentEntity() const
{
    const qsf::LinkComponent* link = mEntity.getComponent<qsf::LinkComponent>();
    qsf::Qsf* host = qsf::Qsf::instance();
    if (link == nullptr || host == nullptr)
    {
        return nullptr;
    }
    // Children are visited in the link component's order, and the first one with equipment wins;
    // child ids missing from the map are skipped.
    for (const std::uint64_t childId : link->getChildLinks())
    {
        qsf::Entity* child = host->getMainMap().getEntityById(childId);
        if (child != nullptr && child->getComponent<EquipmentComponent>() != nullptr)
        {
            return child;
        }
    }
    return nullptr;
}

qsf::Entity* EntityHelper::getReachableRoadVehicleWithEquipment(const std::string& equipmentName) const
{
    qsf::Qsf* host = qsf::Qsf::instance();
    if (host == nullptr)
    {
        return nullptr;
    }
    // Every entity of the main map is scanned. A vehicle counts only when its squad-vehicle unit
    // flag is set, not merely when it has the road vehicle component.
    for (qsf::Entity* entity : host->getMainMap().getEntities())
    {
        const auto* vehicle = entity->getComponent<RoadVehicleComponent>();
        if (vehicle != nullptr && vehicle->carriesEquipment(equipmentName) &&
            EntityHelper(*entity).isSquadVehicle())
        {
            return entity;
        }
    }
    return nullptr;
}

} // namespace em5
