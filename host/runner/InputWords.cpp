#include "runner/InputWords.h"

#include <charconv>
#include <cmath>

namespace host::runner
{

bool readNumber(const std::string& word, double& value)
{
    const char* end = word.data() + word.size();
    const auto result = std::from_chars(word.data(), end, value);
    return result.ec == std::errc() && result.ptr == end && std::isfinite(value);
}

bool readId(const std::string& word, std::uint64_t& id)
{
    const char* end = word.data() + word.size();
    const auto result = std::from_chars(word.data(), end, id);
    return result.ec == std::errc() && result.ptr == end;
}

} // namespace host::runner
