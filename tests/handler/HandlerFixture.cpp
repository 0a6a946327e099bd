/*
 * Collects, in logged order, the text of every host log line whose severity is LOG_INFO.
 */
#include "HandlerFixture.h"

namespace handler_testing
{

std::vector<std::string> HandlerFixture::infoLines()
{
    std::vector<std::string> lines;
    for (const auto& line : log().getLines())
    {
        if (line.severity == qsf::LOG_INFO)
        {
            lines.push_back(line.text);
        }
    }
    return lines;
}

} // namespace handler_testing
