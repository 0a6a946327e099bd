#pragma once

#include <ostream>
#include <string>

namespace testplugin
{

// Standard error is shared with other processes (the other peer of a session): a line
// inserted piece by piece can be split by their lines, so each line goes out whole, in one
// insertion, which an unbuffered stream passes on in one write.
void writeErrorLine(std::ostream& errors, const std::string& line);

} // namespace testplugin
