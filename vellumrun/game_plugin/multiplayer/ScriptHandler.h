#pragma once

#include "multiplayer/PeerMessageQueue.h"
#include "multiplayer/ScriptMessage.h"

#include "em5/network/OperationMessageHandler.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

namespace multiplayer
{

// Carries script instructions of operation message 48 between the peers of a
// session: trigger activations in both directions and the use of a scripted command.
class ScriptHandler : public em5::multiplayer::OperationMessageHandler
{
public:
    static constexpr std::uint32_t OPERATION_MESSAGE_ID = 48;

    void onPeerEvent(std::uint32_t, std::uint64_t) override {}
    bool receiveMessage(std::uint32_t operation, std::uint64_t sender,
                        const qsf::game::BitStream& stream) override;
    void onPeerLeft(std::uint32_t) override {}

    // Host side: a trigger to activate on every client.
    void SendTriggerToClients(std::uint32_t triggerHash, std::vector<std::uint64_t> callerIds,
                              std::uint64_t targetId, std::uint8_t playerIndex);
    // Client side: a GUI-sync trigger fired here and must run on the host.
    void SendTriggerToHost(std::uint32_t triggerHash, std::uint8_t playerIndex,
                           std::vector<std::uint64_t> callerIds, std::uint64_t targetId);
    // Host side: a scripted command was used on a unit of that client's player.
    void SendCommandUsedToClient(std::uint32_t commandHash, std::uint8_t clientId);

    // Runs the client's GUI-sync trigger here; what the update's budget cuts of its effects is
    // returned, to go on in a later turn.
    static PeerMessageQueue::Rest HandleTriggerFromClient(std::uint32_t triggerHash, std::uint8_t playerIndex,
                                                          std::vector<std::uint64_t> callerIds,
                                                          std::uint64_t targetId);
    static void HandleTriggerFromHost(std::uint32_t triggerHash, std::vector<std::uint64_t> callerIds,
                                      std::uint64_t targetId, std::uint8_t playerIndex);

private:
    static std::optional<ScriptMessage> readMessage(const qsf::game::BitStream& stream);
    bool handleMessage(const qsf::game::BitStream& stream, PeerMessageQueue::Rest& rest);
    void warnOfCutCallers(std::uint32_t triggerHash, std::size_t callerCount);

    // Per trigger hash, the caller count last warned of as cut; a held selection is sent
    // every frame and warned of once.
    std::unordered_map<std::uint32_t, std::size_t> mWarnedCallerCounts;
    // Last, so that it goes first: no frame handles a message with the rest gone.
    PeerMessageQueue mReceived{
        "ScriptHandler", [](const qsf::game::BitStream& stream) { return readMessage(stream).has_value(); },
        PeerMessageQueue::ResumableHandle(
            [this](const qsf::game::BitStream& stream, PeerMessageQueue::Rest& rest)
            { return handleMessage(stream, rest); })};
};

} // namespace multiplayer
