/*
 * Reads whole words as numbers with std::from_chars; real numbers must also be finite and either 0
 * or at least their type's smallest normal magnitude.
 */
#include "runner/NumberWords.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace host::runner
{

namespace
{

template <typename Number> bool readWhole(const std::string& word, Number& value)
{
    const char* end = word.data() + word.size();
    const auto result = std::from_chars(word.data(), end, value);
    return result.ec == std::errc() && result.ptr == end;
}

template <typename Real> bool readReal(const std::string& word, Real& value)
{
    // For a float, 1e-40 either fails from_chars or comes out subnormal, below
    // numeric_limits<float>::min(), and fails here; -0 passes because it equals 0.
    return readWhole(word, value) && std::isfinite(value) &&
           (value == 0 || std::fabs(value) >= std::numeric_limits<Real>::min());
}

} // namespace

bool readNumber(const std::string& word, double& value)
{
    return readReal(word, value);
}

bool readNumber(const std::string& word, float& value)
{
    return readReal(word, value);
}

bool readNumber(const std::string& word, unsigned& value)
{
    return readWhole(word, value);
}

bool readId(const std::string& word, std::uint64_t& id)
{
    return readWhole(word, id);
}

} // namespace host::runner
