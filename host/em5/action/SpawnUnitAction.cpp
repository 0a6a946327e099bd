/*
 * Turns freshly created entities into units. A vehicle gets the squad-vehicle flag and a person
 * gets the squad-person flag. Both get a commandable component carrying the order's unit type and,
 * when a player is given, that player's index. A person spawned inside its vehicle also records
 * that vehicle as its container.
 */
#include "em5/action/SpawnUnitAction.h"

#include "em5/component/CommandableComponent.h"
#include "em5/game/EntityHelper.h"
#include "em5/game/Game.h"
#include "em5/game/units/OrderInfo.h"

namespace em5
{

namespace
{
// Reuses an existing commandable component, so a second call overwrites its fields instead of
// adding another.
CommandableComponent& setupCommandable(qsf::Entity& entity, const OrderInfo& orderInfo, const Player& player)
{
    auto* commandable = entity.getOrCreateComponent<CommandableComponent>();
    commandable->setPlayerId(player.getPlayerIndex());
    commandable->setUnitType(orderInfo.getId());
    return *commandable;
}
} // namespace

void SpawnUnitAction::setupCreatedEntityAsUnit(qsf::Entity& entity, const OrderInfo& orderInfo,
                                               const Player& player)
{
    EntityHelper::setUnitFlag(entity, UNIT_SQUAD_VEHICLE);
    setupCommandable(entity, orderInfo, player);
}

void SpawnUnitAction::setupCreatedEntityAsUnit(qsf::Entity& entity, const OrderInfo& orderInfo,
                                               const Player* player)
{
    if (player != nullptr)
    {
        setupCreatedEntityAsUnit(entity, orderInfo, *player);
        return;
    }
    // Without a player the entity still becomes a squad vehicle with a unit type, but its player
    // id is left as it was.
    EntityHelper::setUnitFlag(entity, UNIT_SQUAD_VEHICLE);
    entity.getOrCreateComponent<CommandableComponent>()->setUnitType(orderInfo.getId());
}

void SpawnUnitAction::setupCreatedEntityAsUnitPerson(qsf::Entity& person, qsf::Entity& vehicle,
                                                     const OrderInfo& orderInfo, const Player& player,
                                                     bool inVehicle)
{
    EntityHelper::setUnitFlag(person, UNIT_SQUAD_PERSON);
    CommandableComponent& commandable = setupCommandable(person, orderInfo, player);
    if (inVehicle)
    {
        commandable.setContainerEntityId(vehicle.getId());
    }
}

} // namespace em5
