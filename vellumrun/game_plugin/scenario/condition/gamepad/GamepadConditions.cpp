#include "scenario/condition/gamepad/GamepadConditions.h"

namespace script
{

const GamepadConditions::Table& GamepadConditions::table()
{
    static const Table names{};
    return names;
}

} // namespace script
