/*
 * Stores the address when records are kept and shows it as a URL event; nothing is opened.
 */
#include "qsf/platform/PlatformSystem.h"

#include "shown/KeptRecords.h"
#include "shown/ShownEvents.h"

namespace qsf
{

bool PlatformSystem::openUrlExternal(const std::string& url)
{
    if (host::recordsKept())
    {
        mOpenedUrls.push_back(url);
    }
    host::show("URL", "open " + url);
    return true;
}

} // namespace qsf
