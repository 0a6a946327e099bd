/*
 * Keeps an entity's fire state in its unit flags through EntityHelper, so the component itself
 * holds only the id of the freeplay event a fire was started for. The owner is the component's
 * prototype cast to an entity; without an entity owner the queries answer false and the changes do
 * nothing. Starting and putting out a fire each show a [FIRE] line, and the static forms make the
 * component first when the entity lacks one.
 */
#include "em5/fire/FireComponent.h"

#include "em5/freeplay/FreeplayEvent.h"
#include "em5/game/EntityHelper.h"
#include "em5/plugin/Plugin.h"
#include "qsf/map/Entity.h"
#include "shown/ShownEvents.h"

#include <string>

namespace em5
{

qsf::Entity* FireComponent::getOwner() const
{
    return dynamic_cast<qsf::Entity*>(getPrototype());
}

bool FireComponent::isBurnable() const
{
    const qsf::Entity* entity = getOwner();
    return entity != nullptr && EntityHelper(*entity).isBurnable();
}

void FireComponent::setBurnable(bool burnable)
{
    if (qsf::Entity* entity = getOwner(); entity != nullptr)
    {
        EntityHelper::setUnitFlag(*entity, UNIT_BURNABLE, burnable);
    }
}

bool FireComponent::isBurning() const
{
    const qsf::Entity* entity = getOwner();
    return entity != nullptr && EntityHelper(*entity).isBurning();
}

void FireComponent::startFire(FreeplayEvent* freeplayEvent)
{
    qsf::Entity* entity = getOwner();
    if (entity == nullptr || isBurning())
    {
        return;
    }
    EntityHelper::setUnitFlag(*entity, UNIT_BURNING);
    // 0 stands for no event: getFreeplayEvent answers null for it, and the manager's ids start at
    // 1.
    mFreeplayEventId = freeplayEvent != nullptr ? freeplayEvent->getId() : 0;
    std::string line = "start on entity " + std::to_string(entity->getId());
    if (freeplayEvent != nullptr)
    {
        line += " for event " + std::to_string(freeplayEvent->getId());
    }
    host::show("FIRE", line);
}

void FireComponent::stopFire()
{
    qsf::Entity* entity = getOwner();
    if (entity == nullptr || !isBurning())
    {
        return;
    }
    EntityHelper::setUnitFlag(*entity, UNIT_BURNING, false);
    // Cleared so a later fire on this entity cannot be counted for the old event.
    mFreeplayEventId = 0;
    host::show("FIRE", "put out on entity " + std::to_string(entity->getId()));
}

FreeplayEvent* FireComponent::getFreeplayEvent() const
{
    Plugin* plugin = Plugin::getInstance();
    // Looked up by id each time, so an event the manager has destroyed gives null rather than a
    // dangling pointer.
    return plugin != nullptr && mFreeplayEventId != 0
               ? plugin->getFreeplaySystem().getEventManager().getEventById(mFreeplayEventId)
               : nullptr;
}

void FireComponent::startFire(qsf::Entity& entity, FreeplayEvent* freeplayEvent)
{
    entity.getOrCreateComponent<FireComponent>()->startFire(freeplayEvent);
}

void FireComponent::stopFire(qsf::Entity& entity)
{
    // A burning flag can come from a map file without a fire component.
    entity.getOrCreateComponent<FireComponent>()->stopFire();
}

} // namespace em5
