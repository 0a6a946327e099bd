#pragma once

#include "em5/game/Game.h"
#include "em5/game/units/OrderInfo.h"
#include "qsf/map/Entity.h"
#include "qsf/map/Map.h"

#include <cstdint>

namespace script::varek
{

// The most persons one start-personnel entry makes. A vehicle's crew is a handful; a count from a
// map or script beyond this would freeze the frame that makes it and fill memory.
inline constexpr std::uint32_t MAX_START_PERSONNEL_COUNT = 1000;

// Shows a new unit on the minimap with the icon its order info names.
void registerMiniMapIcon(em5::Game& game, const qsf::Entity& unit, const em5::OrderInfo& orderInfo);

// Makes the vehicle's start personnel on the map as units of `owner`, each sent into the
// vehicle (door type 2) when it has an action plan. Persons of unknown order infos are skipped;
// an entry ends at MAX_START_PERSONNEL_COUNT persons or at the first that cannot be made.
void spawnStartCrew(em5::Game& game, qsf::Map& map, qsf::Entity& vehicle, const em5::OrderInfo& orderInfo,
                    const em5::Player& owner);

} // namespace script::varek
