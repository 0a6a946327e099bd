#pragma once

#include <cstdint>
#include <string>
#include <string_view>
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
//
// Every factory reads each of its parameters through here, so nothing is copied
// on the way in: the tokens and both texts are only looked at.
template <typename T>
T getParameter(const std::vector<std::string>& tokens, std::int32_t index, T defaultValue,
               std::string_view name, std::string_view description);

template <>
bool getParameter<bool>(const std::vector<std::string>& tokens, std::int32_t index, bool defaultValue,
                        std::string_view name, std::string_view description);

} // namespace script
