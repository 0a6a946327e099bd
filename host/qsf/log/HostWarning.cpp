#include "qsf/log/HostWarning.h"

#include "qsf/Qsf.h"

namespace qsf
{

void logHostWarning(const std::string& text)
{
    if (Qsf* host = Qsf::instance(); host != nullptr && host->getLogSystem() != nullptr)
    {
        host->getLogSystem()->print(LOG_WARNING, text);
    }
}

} // namespace qsf
