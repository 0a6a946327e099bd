#include "scenario/effect/ondine/ScenarioEffects_Ondine.h"

namespace script
{

const ScenarioEffects_Ondine::Table& ScenarioEffects_Ondine::table()
{
    static const Table names{};
    return names;
}

} // namespace script
