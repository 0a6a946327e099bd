#pragma once

#include "qsf/base/StringHash.h"

#include <cstdint>

namespace em5
{

// The logic of a person at a window who jumps when nobody comes. The stand-in only names
// it: a qsf::GameLogicComponent holds it by its type id (createGameLogicByTypeId).
struct PersonJumpOutOfWindowLogic
{
    static constexpr std::uint32_t GAMELOGIC_TYPE_ID = qsf::StringHash("em5::PersonJumpOutOfWindowLogic");
};

} // namespace em5
