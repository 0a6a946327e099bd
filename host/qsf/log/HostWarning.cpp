/*
 * Sends warning and error lines to the host's log, which applies its own minimum severity; without
 * a host or log the line is dropped silently.
 */
#include "qsf/log/HostWarning.h"

#include "qsf/Qsf.h"

namespace qsf
{

namespace
{

void logHostLine(std::uint8_t severity, const std::string& text)
{
    if (Qsf* host = Qsf::instance(); host != nullptr && host->getLogSystem() != nullptr)
    {
        host->getLogSystem()->print(severity, text);
    }
}

} // namespace

void logHostWarning(const std::string& text)
{
    logHostLine(LOG_WARNING, text);
}

void logHostError(const std::string& text)
{
    logHostLine(LOG_ERROR, text);
}

} // namespace qsf
