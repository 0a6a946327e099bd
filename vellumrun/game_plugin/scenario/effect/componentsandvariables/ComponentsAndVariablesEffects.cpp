#include "scenario/effect/componentsandvariables/ComponentsAndVariablesEffects.h"

namespace script
{

const ComponentsAndVariablesEffects::Table& ComponentsAndVariablesEffects::table()
{
    static const Table names{};
    return names;
}

} // namespace script
