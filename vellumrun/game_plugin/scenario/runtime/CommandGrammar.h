#pragma once

#include <string>
#include <vector>

namespace script
{

// Matches one cleaned script line against the command grammar. On a match of the
// whole line `tokens` holds the command's name followed by its arguments: quoted
// text without its quotes, a variable reference as "svar(" + its name, a bare word
// as written. White space between the characters of a name or a bare word is
// dropped; only quoted text keeps it. An empty quoted text in the last place is
// no argument. On a mismatch the result is false and `tokens` is unspecified.
// `scratch` is working space; a caller that keeps it from line to line saves an
// allocation per line.
bool matchCommand(const std::string& line, std::string& scratch, std::vector<std::string>& tokens);

} // namespace script
