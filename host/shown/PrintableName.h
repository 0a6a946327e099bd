#pragma once

#include <string>
#include <string_view>

namespace host
{

// A name from content (a file's name) as it is printed inside a line: a line feed becomes the two
// characters \n, another control character (bytes below 0x20, and 0x7F) \xNN with two upper-case
// hex digits, and a backslash \\, so no name can end the line it is printed in or start one of
// its own, and each printed name stands for one name only.
std::string printableName(std::string_view name);

} // namespace host
