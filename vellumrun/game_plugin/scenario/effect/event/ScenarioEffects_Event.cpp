#include "scenario/effect/event/ScenarioEffects_Event.h"

namespace script
{

const ScenarioEffects_Event::Table& ScenarioEffects_Event::table()
{
    static const Table names{};
    return names;
}

} // namespace script
