#pragma once

#include "em5/game/Game.h"
#include "em5/game/units/OrderInfo.h"
#include "qsf/map/Entity.h"
#include "qsf/map/Map.h"

namespace script::varek
{

// Shows a new unit on the minimap with the icon its order info names.
void registerMiniMapIcon(em5::Game& game, const qsf::Entity& unit, const em5::OrderInfo& orderInfo);

// Makes the vehicle's start personnel on the map as units of `owner`, each sent into the
// vehicle (door type 2) when it has an action plan. Persons of unknown order infos are skipped.
void spawnStartCrew(em5::Game& game, qsf::Map& map, qsf::Entity& vehicle, const em5::OrderInfo& orderInfo,
                    const em5::Player& owner);

} // namespace script::varek
