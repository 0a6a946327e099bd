/*
 * Keeps one process-wide flag, true until setRecordsKept changes it.
 */
#include "shown/KeptRecords.h"

namespace host
{

namespace
{
bool gRecordsKept = true;
}

void setRecordsKept(bool kept)
{
    gRecordsKept = kept;
}

bool recordsKept()
{
    return gRecordsKept;
}

} // namespace host
