#include "scenario/condition/event/ScenarioConditions_Event.h"

namespace script
{

const ScenarioConditions_Event::Table& ScenarioConditions_Event::table()
{
    static const Table names{};
    return names;
}

} // namespace script
