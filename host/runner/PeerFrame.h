#pragma once

#include "em5/network/NetworkManager.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

namespace host::runner
{

// What one peer sent during a frame, as the other receives it. Records: 'M' an operation
// message (id, addressed client, bit length, byte count, bytes) or 'D' a data-cache update
// (step, bit length, byte count, bytes); numbers are 32-bit little-endian. The records go
// in pieces: a piece is its byte count (32 bits, 1 to MAX_PIECE_BYTES), then whole
// records; a piece of byte count 0 ends the frame. A frame is at most MAX_FRAME_BYTES, and
// the receiver never holds more than one piece of it.
constexpr std::uint32_t MAX_PIECE_BYTES = 1u << 22;

// What one frame may hold in all: two full pieces, so that beside a piece of messages the
// data cache's largest update always goes. Everything the other peer's frame makes this one
// do grows with its bytes, and a frame of endless pieces would never end.
constexpr std::size_t MAX_FRAME_BYTES = 2 * (4 + std::size_t(MAX_PIECE_BYTES)) + 4;

// The 32-bit little-endian number at `at`, as a frame carries its numbers.
std::uint32_t loadField(const std::uint8_t* at);

// The operation messages this peer sent that have not gone to the other peer yet, in the
// order sent. Each frame takes from the front what it holds beside the host's data-cache
// update, which always goes; the rest wait, whole and in order, for the frames after. None
// is dropped, since the two games could not go on alike without it: what cannot go (a
// message larger than a piece, or more waiting than the other peer would keep) is refused,
// and the session ends.
class OutgoingMessages
{
public:
    // As much as waits of this peer's messages: what the other peer keeps waiting of them
    // too. Each message counts its bytes and what keeping it costs.
    static constexpr std::size_t MAX_WAITING_BYTES = std::size_t(64) << 20;

    // Queues what this peer sent since the last frame and lays the next frame of what waits.
    // False with why, laying nothing and keeping nothing, when a message sent is larger than
    // a piece or when more than MAX_WAITING_BYTES would still wait after the frame.
    bool nextFrame(std::vector<em5::multiplayer::SentOperationMessage> sent,
                   const qsf::game::BitStream* dataCacheUpdate, std::uint32_t step,
                   std::vector<std::uint8_t>& frame, std::string& error);

    std::size_t getWaitingCount() const { return mWaiting.size(); }

private:
    static std::size_t waitingBytesOf(const em5::multiplayer::SentOperationMessage& message);
    bool queue(std::vector<em5::multiplayer::SentOperationMessage> sent, std::string& error);
    std::vector<std::uint8_t> takeFrame(const qsf::game::BitStream* dataCacheUpdate, std::uint32_t step);
    void forget();

    std::deque<em5::multiplayer::SentOperationMessage> mWaiting;
    std::size_t mWaitingBytes = 0;
};

// Hands a piece's records to the network manager: messages addressed to this peer (its
// client id, or all clients) and data-cache updates, in order. What arrives is untrusted:
// false with what the other peer sent (a malformed frame, or a message a handler refused,
// after which the two games cannot go on alike); records before it are delivered.
bool deliverPiece(const std::vector<std::uint8_t>& piece, em5::NetworkManager& network,
                  std::uint32_t ownClientId, std::string& error);

} // namespace host::runner
