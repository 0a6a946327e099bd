#include "scenario/condition/componentsandvariables/ComponentsAndVariablesConditions.h"

namespace script
{

const ComponentsAndVariablesConditions::Table& ComponentsAndVariablesConditions::table()
{
    static const Table names{};
    return names;
}

} // namespace script
