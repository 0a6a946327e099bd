#pragma once

#include "em5/network/NetworkManager.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace host::runner
{

// One end of the connection between the two peers of a session, each a process of its
// own. At the end of every frame each peer sends one frame record of what it sent
// during the frame, then reads the other's: both play in step.
//
// A frame is its byte count (32 bits), then records: 'M' an operation message (id,
// addressed client, bit length, byte count, bytes) or 'D' a data-cache update (step,
// bit length, byte count, bytes); numbers are 32-bit little-endian. What arrives is
// untrusted: every count is checked against the bytes that are there.
class PeerLink
{
public:
    // Frames larger than this are refused: the plug-ins' traffic stays far below it.
    static constexpr std::uint32_t MAX_FRAME_BYTES = 1u << 22;

    explicit PeerLink(int socket) : mSocket(socket) {}
    ~PeerLink();
    PeerLink(const PeerLink&) = delete;
    PeerLink& operator=(const PeerLink&) = delete;

    // Sends this peer's frame; the host adds its data-cache update for the step.
    void sendFrame(const std::vector<em5::multiplayer::SentOperationMessage>& messages,
                   const qsf::game::BitStream* dataCacheUpdate, std::uint32_t step);
    // Reads the other peer's frame and hands what it holds to the network manager. False
    // once the link is gone or sent something malformed (logged); the peer then plays alone.
    bool receiveFrame(em5::NetworkManager& network, std::uint32_t ownClientId);

    bool isOpen() const { return mSocket >= 0; }

private:
    bool readExactly(std::uint8_t* target, std::size_t size);
    void close(const std::string& reason);

    int mSocket;
};

// Hands a frame's records to the network manager: messages addressed to this peer
// (its client id, or all clients) and data-cache updates, in order. False with the
// reason when the bytes are malformed; records before the fault are delivered.
bool deliverFrame(const std::vector<std::uint8_t>& frame, em5::NetworkManager& network,
                  std::uint32_t ownClientId, std::string& error);

} // namespace host::runner
