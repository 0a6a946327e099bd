#pragma once

#include "qsf/base/UniqueInstance.h"

namespace em5
{

// Exists while a game runs (created by the host's mode).
class Game : public qsf::UniqueInstance<Game>
{
};

} // namespace em5
