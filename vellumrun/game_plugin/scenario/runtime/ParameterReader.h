#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace script
{

using uint64 = std::uint64_t;

// Reads the parameter at `index` of a command's tokens (token 0 is the command's
// name). A missing token gives the default silently; a token that does not convert
// gives the default and two INFO lines. `name` and `description` serve the messages
// and, in documentation mode, the declaration that is recorded instead of reading.
//
// Defined for int, float, uint64 and std::string; bool has its own rules: only
// "true" and "false", exactly as written.
template <typename T>
T getParameter(std::vector<std::string> tokens, std::int32_t index, T defaultValue, std::string name,
               std::string description);

template <>
bool getParameter<bool>(std::vector<std::string> tokens, std::int32_t index, bool defaultValue,
                        std::string name, std::string description);

} // namespace script
