/*
 * Sends notes about dropped peer data to the host warning log.
 */
#include "em5/multiplayer/PeerFaultLog.h"

#include "qsf/log/HostWarning.h"

namespace em5::multiplayer
{

void logDroppedPeerData(const std::string& text)
{
    qsf::logHostWarning(text);
}

} // namespace em5::multiplayer
