#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

namespace script::event
{

// A script's number as a count or id of type T: truncated toward zero, saturated to T's
// range, and 0 when it is no number at all ("nan", an infinite variable), so that "-1"
// persons or "1e30" needed objectives never wrap into huge values.
template <typename T> T truncatedNumber(float value)
{
    if (!std::isfinite(value))
    {
        return 0;
    }
    const double truncated = std::trunc(static_cast<double>(value));
    if (truncated <= static_cast<double>(std::numeric_limits<T>::min()))
    {
        return std::numeric_limits<T>::min();
    }
    if (truncated >= static_cast<double>(std::numeric_limits<T>::max()))
    {
        return std::numeric_limits<T>::max();
    }
    return static_cast<T>(truncated);
}

} // namespace script::event
