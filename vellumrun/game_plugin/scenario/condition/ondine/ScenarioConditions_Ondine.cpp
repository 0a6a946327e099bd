#include "scenario/condition/ondine/ScenarioConditions_Ondine.h"

namespace script
{

const ScenarioConditions_Ondine::Table& ScenarioConditions_Ondine::table()
{
    static const Table names{};
    return names;
}

} // namespace script
