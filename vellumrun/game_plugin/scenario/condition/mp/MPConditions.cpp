#include "scenario/condition/mp/MPConditions.h"

namespace script
{

const MPConditions::Table& MPConditions::table()
{
    static const Table names{};
    return names;
}

} // namespace script
