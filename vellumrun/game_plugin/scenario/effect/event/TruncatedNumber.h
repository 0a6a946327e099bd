#pragma once

#include "scenario/runtime/TruncatedNumber.h"

#include <cmath>

namespace script::event
{

// A script's number as a count or id of type T, as truncateTo makes it, but 0 for an
// infinite variable too, so that "-1" persons or "1e30" needed objectives never wrap
// into huge values and no number means none.
template <typename T> T truncatedNumber(float value)
{
    return std::isfinite(value) ? truncateTo<T>(value) : T{0};
}

} // namespace script::event
