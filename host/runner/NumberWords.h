#pragma once

#include <cstdint>
#include <string>

namespace host::runner
{

// The numbers of the command line's options and of the input file's words, each the whole word,
// read as the type it is used as. A real number must be finite and within its type's range: 0, or
// a magnitude from the type's smallest normal number to its largest. One too small is refused as
// one too large is: rounded to 0 it would pass a range check that its sign fails (--seconds
// -1e-400), and as a subnormal number it has lost digits.

// A double: a time in seconds.
bool readNumber(const std::string& word, double& value);
// A float, as the input applies its pixels, wheel turns and axes (1e39, 1e-40 and 1e-50 are none).
bool readNumber(const std::string& word, float& value);
// An unsigned decimal number (a frame rate).
bool readNumber(const std::string& word, unsigned& value);
// An unsigned 64-bit decimal number (an entity id).
bool readId(const std::string& word, std::uint64_t& id);

} // namespace host::runner
