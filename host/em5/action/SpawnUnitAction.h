#pragma once

#include "qsf/map/Entity.h"

namespace em5
{

class OrderInfo;
class Player;

// Turns a freshly made entity into a unit of a player. The stand-in marks it as a squad
// vehicle or person and gives it a commandable component with owner and order info.
class SpawnUnitAction
{
public:
    static void setupCreatedEntityAsUnit(qsf::Entity& entity, const OrderInfo& orderInfo,
                                         const Player& player);
    // Without a player the unit keeps the owner its commandable component names.
    static void setupCreatedEntityAsUnit(qsf::Entity& entity, const OrderInfo& orderInfo,
                                         const Player* player);
    // A crew member of `vehicle`; `inVehicle` is kept as the container the person belongs to.
    static void setupCreatedEntityAsUnitPerson(qsf::Entity& person, qsf::Entity& vehicle,
                                               const OrderInfo& orderInfo, const Player& player,
                                               bool inVehicle);
};

} // namespace em5
