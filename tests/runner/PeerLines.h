#pragma once

#include <map>
#include <string>
#include <vector>

namespace runner_tests
{

using Lines = std::vector<std::string>;

// The lines of each peer of a two-peer session's output, by their prefix ("[P0] ", "[P1] ") and
// without it; a line that names no peer is a test failure.
std::map<std::string, Lines> linesOfEachPeer(const std::string& output);

} // namespace runner_tests
