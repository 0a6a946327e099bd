#include "scenario/effect/gamepad/GamepadEffects.h"

namespace script
{

const GamepadEffects::Table& GamepadEffects::table()
{
    static const Table names{};
    return names;
}

} // namespace script
