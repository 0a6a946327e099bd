#pragma once

#include "em5/network/OperationMessageHandler.h"

#include <cstdint>
#include <vector>

namespace multiplayer
{

// Carries script instructions of operation message 48 between the peers of a
// session. Only the client's trigger instruction to the host is built yet; the
// other directions and the receipt come with the game listener.
class ScriptHandler : public em5::multiplayer::OperationMessageHandler
{
public:
    static constexpr std::uint32_t OPERATION_MESSAGE_ID = 48;

    // Client side: a GUI-sync trigger fired here and must run on the host.
    void SendTriggerToHost(std::uint32_t triggerHash, std::uint8_t playerIndex,
                           std::vector<std::uint64_t> callerIds, std::uint64_t targetId);
};

} // namespace multiplayer
