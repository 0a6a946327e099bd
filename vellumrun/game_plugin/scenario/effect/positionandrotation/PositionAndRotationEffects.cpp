#include "scenario/effect/positionandrotation/PositionAndRotationEffects.h"

namespace script
{

const PositionAndRotationEffects::Table& PositionAndRotationEffects::table()
{
    static const Table names{};
    return names;
}

} // namespace script
