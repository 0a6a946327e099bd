#include "multiplayer/ScriptHandler.h"

#include "plugin/Log.h"

#include "em5/network/NetworkManager.h"

namespace multiplayer
{

void ScriptHandler::SendTriggerToHost(std::uint32_t triggerHash, std::uint8_t playerIndex,
                                      std::vector<std::uint64_t> callerIds, std::uint64_t targetId)
{
    em5::NetworkManager* networkManager = em5::NetworkManager::getInstance();
    if (networkManager == nullptr || !networkManager->isMultiplayActive())
    {
        return;
    }
    qsf::game::BitStream stream;
    stream.write(true);
    stream.write(triggerHash, 32);
    stream.write(playerIndex, 8);
    stream.write(static_cast<std::uint8_t>(callerIds.size()), 8);
    // The count travels in 8 bits, so the ids that follow must match it.
    const std::size_t sentCallers = static_cast<std::uint8_t>(callerIds.size());
    for (std::size_t index = 0; index < sentCallers; ++index)
    {
        stream.write(callerIds[index], 64);
    }
    stream.write(targetId, 64);

    if (networkManager->getMultiplayerHost() != nullptr)
    {
        return;
    }
    em5::multiplayer::client::Client* client = networkManager->getMultiplayerClient();
    if (client == nullptr)
    {
        return;
    }
    VELLUMRUN_LOG(qsf::LOG_INFO, "Client sends message with the size " << stream.getBitLength());
    client->sendOperationMessageToHost(OPERATION_MESSAGE_ID, stream);
}

} // namespace multiplayer
