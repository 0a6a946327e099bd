/*
 * Keeps the host's error reports in one process-wide list, filled only while host::recordsKept()
 * says records are kept; printToLog also prints its text to the Qsf log.
 */
#include "qsf/error/ErrorHandling.h"

#include "qsf/Qsf.h"
#include "qsf/log/LogSystem.h"
#include "shown/KeptRecords.h"

#include <utility>

namespace qsf
{

namespace
{
std::vector<ErrorHandling::Report>& reports()
{
    static std::vector<ErrorHandling::Report> instance;
    return instance;
}

void record(ErrorHandling::Report report)
{
    if (host::recordsKept())
    {
        reports().push_back(std::move(report));
    }
}
} // namespace

void ErrorHandling::printToLog(int type, const std::string& text)
{
    record({Report::PRINT_TO_LOG, type, text, {}, 0});
    // Without a Qsf instance or its log system the text is only recorded; the line goes out at
    // LOG_ERROR whatever `type` says.
    if (Qsf* qsf = Qsf::instance(); qsf != nullptr && qsf->getLogSystem() != nullptr)
    {
        qsf->getLogSystem()->print(LOG_ERROR, text);
    }
}

bool ErrorHandling::handleBreakOnAssert(const std::string& text, int type, const char* file, int line)
{
    // A null file is stored as an empty text.
    record({Report::BREAK_ON_ASSERT, type, text, file != nullptr ? file : "", line});
    return false;
}

const std::vector<ErrorHandling::Report>& ErrorHandling::getReports()
{
    return reports();
}

void ErrorHandling::clearReports()
{
    reports().clear();
}

} // namespace qsf
