/*
 * Serialises a log line for the network as its text followed by an 8-bit origin player, and reads
 * it back in the same order.
 */
#include "multiplayer/LogMessage.h"

namespace multiplayer
{

void writeLogMessage(qsf::game::BitStream& stream, const std::string& text, std::uint8_t originPlayer)
{
    stream.write(text, LOG_TEXT_LENGTH_BITS);
    stream.write(originPlayer, 8);
}

std::optional<LogMessage> readLogMessage(const qsf::game::BitStream& stream, std::string& error)
{
    LogMessage message;
    if (!stream.read(message.text, LOG_TEXT_LENGTH_BITS))
    {
        error = "the text is cut off";
        // On any failure, error names the cause and no message is returned.
        return std::nullopt;
    }
    if (!stream.read(message.originPlayer, 8))
    {
        error = "the origin player is cut off";
        return std::nullopt;
    }
    // A message must fill the stream exactly; leftover bits reject it rather than being ignored.
    if (stream.getRemainingBits() != 0)
    {
        error = std::to_string(stream.getRemainingBits()) + " bits follow the message";
        return std::nullopt;
    }
    return message;
}

} // namespace multiplayer
