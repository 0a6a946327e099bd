#pragma once

#include <string>

namespace qsf
{

// A warning or an error in the host's log; nothing when no host or log exists (a host being
// torn down).
void logHostWarning(const std::string& text);
void logHostError(const std::string& text);

} // namespace qsf
