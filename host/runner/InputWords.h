#pragma once

#include <cstdint>
#include <string>

namespace host::runner
{

// A finite decimal number, the whole word.
bool readNumber(const std::string& word, double& value);
// An unsigned 64-bit decimal number (an entity id), the whole word.
bool readId(const std::string& word, std::uint64_t& id);

} // namespace host::runner
