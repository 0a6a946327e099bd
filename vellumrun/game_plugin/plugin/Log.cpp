/*
 * Routes the plug-in's log lines to the host's log system through one shared RepeatedLines. During
 * an update it counts repeats and cuts over-long text, and outside an update lines pass straight
 * through. Each print asks the host whether the severity is logged.
 */
#include "plugin/Log.h"

#include "plugin/RepeatedLines.h"

#include "qsf/Qsf.h"

namespace script
{

namespace
{
// Null when there is no framework instance.
qsf::LogSystem* hostLogSystem()
{
    qsf::Qsf* qsf = qsf::Qsf::instance();
    return qsf != nullptr ? qsf->getLogSystem() : nullptr;
}

void printToHost(std::uint8_t severity, const std::string& text)
{
    if (qsf::LogSystem* logSystem = hostLogSystem();
        logSystem != nullptr && logSystem->shouldBeLogged(severity))
    {
        logSystem->print(severity, text);
    }
}

RepeatedLines& updateLines()
{
    // Built on first use and shared by every print and by the update start and end.
    static RepeatedLines lines;
    return lines;
}
} // namespace

bool shouldLog(std::uint8_t severity)
{
    const qsf::LogSystem* logSystem = hostLogSystem();
    return logSystem != nullptr && logSystem->shouldBeLogged(severity);
}

void printLog(std::uint8_t severity, const std::string& text)
{
    RepeatedLines& lines = updateLines();
    const auto printOnce = [&lines, severity](const std::string& line)
    {
        if (lines.firstTime(severity, line))
        {
            printToHost(severity, line);
        }
    };
    // Lines are cut only while tracking, so outside an update a long line is printed whole.
    // Repeats are matched on the cut text.
    if (text.size() > RepeatedLines::MAX_LINE_BYTES && lines.tracking()) [[unlikely]]
    {
        printOnce(RepeatedLines::cutLine(text));
        return;
    }
    printOnce(text);
}

void startUpdateLines()
{
    updateLines().start(&printToHost);
}

void endUpdateLines()
{
    updateLines().stop(&printToHost);
}

} // namespace script
