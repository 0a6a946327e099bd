/*
 * Counts the waiting slave entries against one cap shared by all items, and warns once for each
 * run of refusals.
 */
#include "multiplayer/WaitingSlaveEntries.h"

#include "plugin/Log.h"

namespace script::multiplayer
{

bool WaitingSlaveEntries::take(std::size_t count, std::uint64_t entityId)
{
    // Subtracting keeps the test from overflowing: with 65000 waiting, 536 more fit and an update
    // of 600 is refused.
    if (count <= MAX_ENTRIES - mCount)
    {
        mCount += count;
        return true;
    }
    if (!mRefused)
    {
        mRefused = true;
        VELLUMRUN_LOG(qsf::LOG_WARNING,
                      "MultiplayerSynchroniationHelperComponentData: dropped an update for entity \""
                          << entityId << "\": the updates of all entities keep at most " << MAX_ENTRIES
                          << " entries waiting");
    }
    return false;
}

void WaitingSlaveEntries::release(std::size_t count)
{
    mCount -= count;
    // Any release re-arms the warning for the next refusal.
    mRefused = false;
}

} // namespace script::multiplayer
