#pragma once

#include <cstdint>
#include <string>

namespace host::runner
{

// A finite decimal number, the whole word.
bool readNumber(const std::string& word, double& value);
// The same within a float's range, as the input applies its pixels, wheel turns and axes: a
// word that a float cannot hold (1e39, 1e-50) is no number.
bool readNumber(const std::string& word, float& value);
// An unsigned 64-bit decimal number (an entity id), the whole word.
bool readId(const std::string& word, std::uint64_t& id);

} // namespace host::runner
