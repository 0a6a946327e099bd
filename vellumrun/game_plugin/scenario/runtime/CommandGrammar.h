#pragma once

#include <optional>
#include <string>

namespace script
{

// Matches one cleaned script line against the command grammar. On a match of the
// whole line the result is the command's name, "(", and its arguments joined by
// ","; quoted arguments keep their quotes and a variable reference reads
// "svar(" + its name. White space between the characters of a name or a bare word
// is dropped; only quoted text keeps it.
std::optional<std::string> matchCommand(const std::string& line);

} // namespace script
