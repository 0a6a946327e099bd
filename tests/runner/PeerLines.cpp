/*
 * Splits a two-peer session's output into each peer's lines, keyed by the five-character prefix
 * and stored without it.
 */
#include "runner/PeerLines.h"

#include <gtest/gtest.h>

#include <sstream>

namespace runner_tests
{

std::map<std::string, Lines> linesOfEachPeer(const std::string& output)
{
    std::map<std::string, Lines> peers;
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);)
    {
        if (line.starts_with("[P0] ") || line.starts_with("[P1] "))
        {
            // "[P1] hint" adds "hint" under the key "[P1] ".
            peers[line.substr(0, 5)].push_back(line.substr(5));
        }
        else
        {
            // The failure quotes at most 200 characters of the stray line, and reading goes on
            // with the next line.
            ADD_FAILURE() << "without its peer: " << line.substr(0, 200);
        }
    }
    return peers;
}

} // namespace runner_tests
