#include "em5/multiplayer/PeerFaultLog.h"

#include "qsf/Qsf.h"

namespace em5::multiplayer
{

void logDroppedPeerData(const std::string& text)
{
    qsf::Qsf* host = qsf::Qsf::instance();
    if (host != nullptr && host->getLogSystem() != nullptr)
        host->getLogSystem()->print(qsf::LOG_WARNING, text);
}

} // namespace em5::multiplayer
