#pragma once

#include "em5/network/NetworkManager.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace host::runner
{

// What one peer sent during a frame, as the other receives it. Records: 'M' an operation
// message (id, addressed client, bit length, byte count, bytes) or 'D' a data-cache update
// (step, bit length, byte count, bytes); numbers are 32-bit little-endian. The records go
// in pieces: a piece is its byte count (32 bits, 1 to MAX_PIECE_BYTES), then whole
// records; a piece of byte count 0 ends the frame. A frame is at most MAX_FRAME_BYTES (the
// link's), and the receiver never holds more than one piece of it.
constexpr std::uint32_t MAX_PIECE_BYTES = 1u << 22;

// The 32-bit little-endian number at `at`, as a frame carries its numbers.
std::uint32_t loadField(const std::uint8_t* at);

// This peer's frame: its messages, then the host's data-cache update for the step. A record
// no piece can hold is dropped with a warning; the others go.
std::vector<std::uint8_t> encodeFrame(const std::vector<em5::multiplayer::SentOperationMessage>& messages,
                                      const qsf::game::BitStream* dataCacheUpdate, std::uint32_t step);

// Hands a piece's records to the network manager: messages addressed to this peer (its
// client id, or all clients) and data-cache updates, in order. What arrives is untrusted:
// false with what the other peer sent (a malformed frame, or a message a handler refused,
// after which the two games cannot go on alike); records before it are delivered.
bool deliverPiece(const std::vector<std::uint8_t>& piece, em5::NetworkManager& network,
                  std::uint32_t ownClientId, std::string& error);

} // namespace host::runner
