#pragma once

#include "multiplayer/LogMessage.h"
#include "multiplayer/PeerMessageQueue.h"

#include "em5/network/OperationMessageHandler.h"

#include <cstdint>
#include <optional>
#include <string>

namespace multiplayer
{

// Carries lines of the multiplayer log (operation message 140) between the peers: a
// client's own lines go to the host, which keeps them and passes them to the others.
class MP_LOG_Handler : public em5::multiplayer::OperationMessageHandler
{
public:
    static constexpr std::uint32_t OPERATION_MESSAGE_ID = 140;

    void onPeerEvent(std::uint32_t, std::uint64_t) override {}
    bool receiveMessage(std::uint32_t operation, std::uint64_t sender,
                        const qsf::game::BitStream& stream) override;
    void onPeerLeft(std::uint32_t) override {}

    static void SendLogToClients(std::string text, std::uint8_t origin);
    static void SendLogToHost(std::string text, std::uint8_t origin);

private:
    static std::optional<LogMessage> readMessage(const qsf::game::BitStream& stream);
    static bool handleMessage(const qsf::game::BitStream& stream);

    PeerMessageQueue mReceived{
        "MP_LOG_Handler", [](const qsf::game::BitStream& stream) { return readMessage(stream).has_value(); },
        &MP_LOG_Handler::handleMessage};
};

} // namespace multiplayer
