#pragma once

#include "qsf/game/BitStream.h"

#include <cstdint>
#include <optional>
#include <string>

namespace multiplayer
{

// Operation message 140: one line of the multiplayer log and the player it came from.
struct LogMessage
{
    std::string text;
    std::uint8_t originPlayer = 0;
};

// The text's length travels in 16 bits.
constexpr unsigned LOG_TEXT_LENGTH_BITS = 16;

void writeLogMessage(qsf::game::BitStream& stream, const std::string& text, std::uint8_t originPlayer);
// The message, or nothing with the reason in `error` when the bytes are not exactly one.
std::optional<LogMessage> readLogMessage(const qsf::game::BitStream& stream, std::string& error);

} // namespace multiplayer
