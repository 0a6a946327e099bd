#include "scenario/effect/mp/MPEffects.h"

namespace script
{

const MPEffects::Table& MPEffects::table()
{
    static const Table names{};
    return names;
}

} // namespace script
