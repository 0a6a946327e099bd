/*
 * Reads the input script's words as numbers: each reader needs std::from_chars to take in the
 * whole word, and the real ones also refuse infinities and NaN.
 */
#include "runner/InputWords.h"

#include <charconv>
#include <cmath>

namespace host::runner
{

namespace
{

template <typename Number> bool readWhole(const std::string& word, Number& value)
{
    const char* end = word.data() + word.size();
    const auto result = std::from_chars(word.data(), end, value);
    // A leading '+', a leading space or trailing text leaves part of the word unread, so the word
    // fails.
    return result.ec == std::errc() && result.ptr == end;
}

} // namespace

bool readNumber(const std::string& word, double& value)
{
    return readWhole(word, value) && std::isfinite(value);
}

bool readNumber(const std::string& word, float& value)
{
    return readWhole(word, value) && std::isfinite(value);
}

bool readId(const std::string& word, std::uint64_t& id)
{
    return readWhole(word, id);
}

} // namespace host::runner
