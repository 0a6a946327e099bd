#include "em5/network/NetworkManager.h"

namespace em5
{

namespace multiplayer
{

void OperationMessageHandlerManager::registerHandler(std::uint32_t operationMessageId,
                                                     OperationMessageHandler& handler)
{
    mHandlers[operationMessageId].reset(&handler);
}

OperationMessageHandler* OperationMessageHandlerManager::findHandler(std::uint32_t operationMessageId) const
{
    const auto found = mHandlers.find(operationMessageId);
    return found == mHandlers.end() ? nullptr : found->second.get();
}

OperationMessageHandler* OperationMessageHandlerManager::getHandlerById(std::uint32_t operationMessageId,
                                                                        bool)
{
    NetworkManager* networkManager = NetworkManager::getInstance();
    SessionBase* session = networkManager != nullptr ? networkManager->getSession() : nullptr;
    return session != nullptr ? session->getOperationMessageHandlerManager().findHandler(operationMessageId)
                              : nullptr;
}

void server::Host::sendOperationMessageToAllClients(std::uint32_t operationMessageId,
                                                    const qsf::game::BitStream& stream, std::uint32_t)
{
    mOutbox.push_back({ALL_CLIENTS, operationMessageId, stream.getBytes(), stream.getBitLength()});
}

void server::Host::sendOperationMessageToClient(std::uint32_t clientId, std::uint32_t operationMessageId,
                                                const qsf::game::BitStream& stream)
{
    mOutbox.push_back({clientId, operationMessageId, stream.getBytes(), stream.getBitLength()});
}

void client::Client::sendOperationMessageToHost(std::uint32_t operationMessageId,
                                                const qsf::game::BitStream& stream)
{
    mOutbox.push_back({0, operationMessageId, stream.getBytes(), stream.getBitLength()});
}

} // namespace multiplayer

multiplayer::SessionBase& NetworkManager::startSession(bool asHost)
{
    endSession();
    mSession = std::make_unique<multiplayer::SessionBase>();
    if (asHost)
        mHost = std::make_unique<multiplayer::server::Host>();
    else
        mClient = std::make_unique<multiplayer::client::Client>();
    sessionCreated(*mSession);
    return *mSession;
}

void NetworkManager::endSession()
{
    mSession.reset();
    mHost.reset();
    mClient.reset();
}

} // namespace em5
