#pragma once

#include <ostream>
#include <string>
#include <string_view>

namespace host
{

// A name from content (a file's name) as it is printed inside a line: a line feed becomes the two
// characters \n, another control character (bytes below 0x20, and 0x7F) \xNN with two upper-case
// hex digits, and a backslash \\, so no name can end the line it is printed in or start one of
// its own, and each printed name stands for one name only.
std::string printableName(std::string_view name);

// A whole printed line's text: line feeds and control characters as in printableName, but tabs
// and backslashes stay as they are, since the plug-ins' own messages use them as text. A text
// made printable by printableName passes unchanged.
std::string printableLine(std::string_view text);

// Prints "[TAG] text" as one line whatever the text holds (see printableLine); every tagged line
// the headless host prints goes through here.
void printTaggedLine(std::ostream& out, std::string_view tag, std::string_view text);

} // namespace host
