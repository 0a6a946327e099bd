#pragma once

#include "qsf/base/UniqueInstance.h"

namespace em5
{

// The game's GUI application; exists in a game and while only the game GUI runs.
class ZavudavorEda : public qsf::UniqueInstance<ZavudavorEda>
{
};

} // namespace em5
