#pragma once

#include <ostream>

namespace qsf
{
class Map;
}

namespace host::runner
{

// One "[MAP] " line per entity in creation order: its id, its name (metadata), its
// position and rotation (transform) and its parent's id (link), each part only when
// the entity has the component and, for the parent, is linked.
void printMapState(const qsf::Map& map, std::ostream& out);

} // namespace host::runner
