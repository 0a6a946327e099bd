#pragma once

#include "qsf/map/Entity.h"

#include <cstdint>

namespace script
{

// The entity of that id on the host's main map; null without a host or entity.
qsf::Entity* findMainMapEntity(std::uint64_t entityId);

} // namespace script
