/*
 * Encodes and decodes operation message 48 as a bit stream whose first bit says trigger or
 * command. The reader accepts only the exact layout that the writers produce.
 */
#include "multiplayer/ScriptMessage.h"

#include <algorithm>

namespace multiplayer
{

// Layout is flag, 32-bit hash, 8-bit player, 8-bit count, 64 bits per caller, then a 64-bit
// target. Two callers make 1+32+8+8+128+64 = 241 bits.
void writeTriggerMessage(qsf::game::BitStream& stream, std::uint32_t triggerHash, std::uint8_t playerIndex,
                         const std::vector<std::uint64_t>& callerIds, std::uint64_t targetId)
{
    const std::size_t sent = std::min(callerIds.size(), MAX_SENT_CALLERS);
    stream.write(true);
    stream.write(triggerHash, 32);
    stream.write(playerIndex, 8);
    stream.write(sent, 8);
    for (std::size_t index = 0; index < sent; ++index)
    {
        stream.write(callerIds[index], 64);
    }
    stream.write(targetId, 64);
}

// One flag bit and the hash, 33 bits with nothing after them.
void writeCommandUsedMessage(qsf::game::BitStream& stream, std::uint32_t commandHash)
{
    stream.write(false);
    stream.write(commandHash, 32);
}

std::optional<ScriptMessage> readScriptMessage(const qsf::game::BitStream& stream, std::string& error)
{
    ScriptMessage message;
    if (!stream.read(message.isTrigger))
    {
        error = "the message is empty";
        return std::nullopt;
    }
    if (!stream.read(message.hash, 32))
    {
        error = "the hash is cut off";
        return std::nullopt;
    }
    // A command message stops after the hash and keeps the struct's default player, empty callers
    // and default target.
    if (message.isTrigger)
    {
        std::uint8_t callerCount = 0;
        if (!stream.read(message.playerIndex, 8) || !stream.read(callerCount, 8))
        {
            error = "the player or the caller count is cut off";
            return std::nullopt;
        }
        // The count is checked against the bytes before anything is read or allocated.
        if (stream.getRemainingBits() < (std::size_t(callerCount) + 1) * 64)
        {
            error = "it announces " + std::to_string(callerCount) + " callers and a target in " +
                    std::to_string(stream.getRemainingBits()) + " bits";
            return std::nullopt;
        }
        // With 3 callers the check above asked for 256 bits, so none of these reads can fall
        // short.
        message.callerIds.resize(callerCount);
        for (std::uint64_t& id : message.callerIds)
        {
            stream.read(id, 64);
        }
        stream.read(message.targetId, 64);
    }
    // Leftover bits reject the message, so a command message must be exactly 33 bits long.
    if (stream.getRemainingBits() != 0)
    {
        error = std::to_string(stream.getRemainingBits()) + " bits follow the message";
        return std::nullopt;
    }
    return message;
}

} // namespace multiplayer
