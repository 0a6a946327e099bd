#pragma once

#include "qsf/selection/SelectionManagerTemplate.h"

#include <cstdint>

namespace em5
{

// The game's selection of entities by id.
class SelectionManager : public qsf::SelectionManagerTemplate<std::uint64_t>
{
};

} // namespace em5
