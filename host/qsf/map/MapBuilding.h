#pragma once

#include "qsf/map/MapDescription.h"

#include <cstdint>

namespace qsf
{

class Map;

namespace mapfile
{

// Makes `map` a fresh map (Map::reset) and builds the described map in it: its entities with their components
// and property values, its layers and boundaries, and in a game its order infos; then starts the components.
// What the description holds was checked when it was read, so nothing is refused.
void buildMap(const MapDescription& description, std::uint64_t globalAssetId, Map& map);

} // namespace mapfile
} // namespace qsf
