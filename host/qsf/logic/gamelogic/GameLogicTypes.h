#pragma once

#include <cstdint>
#include <memory>

namespace qsf
{

class GameLogic;

// A new logic of the game's class for that type id; null for a type the stand-in only
// names. The game module defines it, since it knows its logic classes.
std::unique_ptr<GameLogic> makeGameLogicByTypeId(std::uint32_t typeId);

} // namespace qsf
