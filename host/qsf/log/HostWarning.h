#pragma once

#include <string>

namespace qsf
{

// A warning in the host's log; nothing when no host or log exists (a host being torn down).
void logHostWarning(const std::string& text);

} // namespace qsf
