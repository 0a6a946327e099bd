#include "qsf/log/LogSystem.h"

#include "shown/KeptRecords.h"
#include "shown/PrintableName.h"

namespace qsf
{

const char* getLogSeverityName(std::uint8_t severity)
{
    static const char* const names[] = {"TRACE", "DEBUG", "INFO", "WARNING", "ERROR", "NONE"};
    return severity <= LOG_NONE ? names[severity] : "UNKNOWN";
}

bool LogSystem::shouldBeLogged(std::uint8_t severity) const
{
    return severity < LOG_NONE && severity >= mMinimumSeverity;
}

void LogSystem::print(std::uint8_t severity, const std::string& text)
{
    // Also for the host's own lines, so a flood of refused peer records below the
    // minimum costs nothing.
    if (!shouldBeLogged(severity))
    {
        return;
    }
    if (host::recordsKept())
    {
        mLines.push_back({severity, text});
    }
    if (mEcho != nullptr)
    {
        host::printTaggedLine(*mEcho, getLogSeverityName(severity), text);
    }
}

} // namespace qsf
