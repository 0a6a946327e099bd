#pragma once

#include <cmath>
#include <limits>

namespace script
{

// A script's number as an integer of type Int: truncated toward zero, saturated to Int's
// range (an infinity gives its nearest end) and 0 when it is no number ("nan"), so that no
// number a script gives makes the conversion undefined.
template <typename Int> Int truncateTo(float value)
{
    if (std::isnan(value))
    {
        return 0;
    }
    // Int's limits as doubles are exact or rounded away from the range, so every value
    // strictly between them converts.
    const double truncated = std::trunc(static_cast<double>(value));
    if (truncated <= static_cast<double>(std::numeric_limits<Int>::min()))
    {
        return std::numeric_limits<Int>::min();
    }
    if (truncated >= static_cast<double>(std::numeric_limits<Int>::max()))
    {
        return std::numeric_limits<Int>::max();
    }
    return static_cast<Int>(truncated);
}

} // namespace script
