#pragma once

#include <cstddef>

namespace script
{

// The bytes of memory the process holds, or 0 when the system does not tell.
std::size_t residentMemoryBytes();

} // namespace script
