#pragma once

#include <cstdint>

namespace qsf::action
{

// Where a pushed action goes in an entity's action plan.
enum InsertionMode : std::uint32_t
{
    APPEND_TO_BACK = 0,
    INSERT_AT_FRONT = 1,
    INSERT_BEFORE_CURRENT = 2,
    REPLACE_WHOLE_PLAN = 3
};

} // namespace qsf::action
