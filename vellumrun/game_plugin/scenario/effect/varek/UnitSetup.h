#pragma once

#include "em5/game/Game.h"
#include "em5/game/units/OrderInfo.h"
#include "qsf/map/Entity.h"
#include "qsf/map/Map.h"

#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

namespace script::varek
{

// The most persons a vehicle's whole crew makes, the sum of its start personnel counts. A real crew
// is a handful; counts from a map or script beyond this would freeze the frame that makes it and
// fill memory.
inline constexpr std::uint32_t MAX_CREW_SIZE = 1000;

// Shows a new unit on the minimap with the icon its order info names.
void registerMiniMapIcon(em5::Game& game, const qsf::Entity& unit, const em5::OrderInfo& orderInfo);

// A vehicle's start personnel: the order info of each entry with its persons, MAX_CREW_SIZE in all.
// Persons of unknown order infos are left out.
using StartCrew = std::vector<std::pair<const em5::OrderInfo*, std::uint32_t>>;
StartCrew startCrewOf(em5::Game& game, const em5::OrderInfo& orderInfo);

// Makes one person of a crew on the map as a unit of `owner`, sent into the vehicle (door type 2)
// when it has an action plan; null when its prefab makes none.
qsf::Entity* makeCrewPerson(qsf::Map& map, qsf::Entity& vehicle, const em5::OrderInfo& personInfo,
                            const em5::Player& owner);

// Makes the vehicle's start personnel on the map as units of `owner`, each sent into the
// vehicle (door type 2) when it has an action plan. Persons of unknown order infos are skipped;
// an entry ends at the first person that cannot be made, the crew at MAX_CREW_SIZE persons.
// Stops when the update may make no more entities (`effectName` is told).
void spawnStartCrew(em5::Game& game, qsf::Map& map, qsf::Entity& vehicle, const em5::OrderInfo& orderInfo,
                    const em5::Player& owner, std::string_view effectName);

} // namespace script::varek
