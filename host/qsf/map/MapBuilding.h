#pragma once

#include "qsf/map/MapDescription.h"

#include <cstdint>

namespace qsf
{

class Map;

namespace mapfile
{

// Builds the described map into `map`, which must be fresh (Map::reset, as a new game gives it): its
// entities with their components and property values, its layers and boundaries, and in a game its
// order infos; then starts the components. What the description holds was checked when it was read, so
// no content is refused. A std::logic_error ("map <name> cannot be built: ... (a fault of the host,
// not of the map: please report it)") says when an entity does not get the id the description gives
// it (a map that is not fresh gives others) or a component cannot be made after all.
void buildMap(const MapDescription& description, std::uint64_t globalAssetId, Map& map);

} // namespace mapfile
} // namespace qsf
