#include "multiplayer/MP_LOG_Handler.h"

#include "component/MP_LOG_COMPONENT.h"
#include "multiplayer/LogMessage.h"
#include "multiplayer/Peers.h"
#include "plugin/Log.h"

#include "em5/game/Game.h"
#include "em5/network/NetworkManager.h"
#include "qsf/Qsf.h"

namespace multiplayer
{

namespace
{
// Both senders need a game as well as an active session.
em5::NetworkManager* networkOfGame()
{
    return em5::Game::getInstance() != nullptr ? activeNetwork() : nullptr;
}
} // namespace

void MP_LOG_Handler::SendLogToHost(std::string text, std::uint8_t origin)
{
    em5::NetworkManager* network = networkOfGame();
    if (network == nullptr)
    {
        return;
    }
    qsf::game::BitStream stream;
    writeLogMessage(stream, text, origin);
    if (em5::multiplayer::client::Client* client = network->getMultiplayerClient(); client != nullptr)
    {
        VELLUMRUN_LOG(qsf::LOG_INFO, "Client sends MP_LOG message with the size " << stream.getBitLength());
        client->sendOperationMessageToHost(OPERATION_MESSAGE_ID, stream);
    }
}

void MP_LOG_Handler::SendLogToClients(std::string text, std::uint8_t origin)
{
    em5::NetworkManager* network = networkOfGame();
    if (network == nullptr)
    {
        return;
    }
    qsf::game::BitStream stream;
    writeLogMessage(stream, text, origin);
    em5::multiplayer::server::Host* host = network->getMultiplayerHost();
    if (host == nullptr)
    {
        return;
    }
    if (origin == 0)
    {
        VELLUMRUN_LOG(qsf::LOG_INFO, "Host sends MP_Log message with the size " << stream.getBitLength());
        host->sendOperationMessageToAllClients(OPERATION_MESSAGE_ID, stream, 0xFFFFFFFFu);
        return;
    }
    em5::PlayerManager* players = em5::Game::getInstance()->getPlayerManager();
    const std::size_t playerCount = players != nullptr ? players->getAllPlayers().size() : 0;
    for (std::size_t index = 1; index < playerCount; ++index)
    {
        VELLUMRUN_LOG(qsf::LOG_INFO, "Host sends MP_Log message with the size " << stream.getBitLength());
        // The client the line came from has it already.
        if (index != origin)
        {
            host->sendOperationMessageToClient(static_cast<std::uint32_t>(index), OPERATION_MESSAGE_ID,
                                               stream);
        }
    }
}

std::optional<LogMessage> MP_LOG_Handler::readMessage(const qsf::game::BitStream& stream)
{
    return readOrTell("MP_LOG_Handler", &readLogMessage, stream);
}

bool MP_LOG_Handler::receiveMessage(std::uint32_t, std::uint64_t, const qsf::game::BitStream& stream)
{
    return mReceived.receive(stream);
}

bool MP_LOG_Handler::handleMessage(const qsf::game::BitStream& stream)
{
    VELLUMRUN_LOG(qsf::LOG_INFO, "Recieved MP_LOG Bitstream with length" << stream.getBitLength());
    std::optional<LogMessage> message = readMessage(stream);
    if (!message.has_value())
    {
        return false;
    }
    // "The local player" means the sender's own, which it has already resolved; taken
    // here it would bounce the line between the peers for ever. It was read, so the session goes on.
    if (message->originPlayer == script::MP_LOG_COMPONENT::LOCAL_PLAYER_ORIGIN)
    {
        VELLUMRUN_LOG(qsf::LOG_WARNING, "MP_LOG_Handler dropped a message: origin 5 names no player");
        return true;
    }
    // Without a game or a local player this peer hosts nothing and relays nothing.
    if (localPlayerIsHost())
    {
        SendLogToClients(message->text, message->originPlayer);
    }
    if (script::MP_LOG_COMPONENT* component = script::MP_LOG_COMPONENT::GetOrCreateOnCoreEntity();
        component != nullptr)
    {
        component->Log(message->text, message->originPlayer);
    }
    return true;
}

} // namespace multiplayer
