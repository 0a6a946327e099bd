#pragma once

#include "qsf/game/BitStream.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace multiplayer
{

// Operation message 48: a trigger instruction or the use of a scripted command.
struct ScriptMessage
{
    bool isTrigger = true;
    // A trigger's global hash, or the hash of the command's name.
    std::uint32_t hash = 0;
    std::uint8_t playerIndex = 0;
    std::vector<std::uint64_t> callerIds;
    std::uint64_t targetId = 0xFFFFFFFFFFFFFFFFull;
};

// The count travels in 8 bits: a longer caller list is cut to its first ids.
constexpr std::size_t MAX_SENT_CALLERS = 255;

void writeTriggerMessage(qsf::game::BitStream& stream, std::uint32_t triggerHash, std::uint8_t playerIndex,
                         const std::vector<std::uint64_t>& callerIds, std::uint64_t targetId);
void writeCommandUsedMessage(qsf::game::BitStream& stream, std::uint32_t commandHash);

// The message, or nothing with the reason in `error` when the bytes are not exactly one
// message (too short, a count the bytes do not hold, or bits left over).
std::optional<ScriptMessage> readScriptMessage(const qsf::game::BitStream& stream, std::string& error);

} // namespace multiplayer
