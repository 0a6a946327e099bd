/*
 * Defines the message handlers, the outboxes and the session object through which operation
 * messages and data-cache updates pass between peers. Sending only appends to the host's or
 * client's outbox, and takeOutbox drains it. Receiving goes through the session's handler manager.
 * Data-cache updates are written only on a host and read and applied only on a client, always
 * against the main map of the live qsf::Qsf. Each session is rebuilt from scratch by startSession,
 * which ends the previous one first.
 */
#include "em5/network/NetworkManager.h"

#include "em5/multiplayer/DataCacheItemFactory.h"
#include "em5/multiplayer/PeerFaultLog.h"
#include "qsf/Qsf.h"
#include "qsf/map/Map.h"

#include <string>

namespace em5
{

namespace multiplayer
{

void OperationMessageHandlerManager::registerHandler(std::uint32_t operationMessageId,
                                                     OperationMessageHandler& handler)
{
    // The manager takes ownership of the handler by address, so a second registration for the same
    // id destroys the handler held before.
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
    // Goes through the current NetworkManager and its session, so this returns null with no
    // manager, no session or no handler for the id.
    NetworkManager* networkManager = NetworkManager::getInstance();
    SessionBase* session = networkManager != nullptr ? networkManager->getSession() : nullptr;
    return session != nullptr ? session->getOperationMessageHandlerManager().findHandler(operationMessageId)
                              : nullptr;
}

void server::Host::sendOperationMessageToAllClients(std::uint32_t operationMessageId,
                                                    const qsf::game::BitStream& stream, std::uint32_t)
{
    // The stream is kept as its bytes and bit length, addressed to ALL_CLIENTS.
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
    // A client only talks to the host, so the address is 0.
    mOutbox.push_back({0, operationMessageId, stream.getBytes(), stream.getBitLength()});
}

} // namespace multiplayer

multiplayer::SessionBase& NetworkManager::startSession(bool asHost)
{
    // Ending first destroys the previous session's handlers and clears any kept refusal, so at
    // most one of mHost and mClient exists afterwards.
    endSession();
    mSession = std::make_unique<multiplayer::SessionBase>();
    if (asHost)
        mHost = std::make_unique<multiplayer::server::Host>();
    else
        mClient = std::make_unique<multiplayer::client::Client>();
    // The signal fires once the host or client object exists, so slots can already tell the role
    // through getMultiplayerHost or getMultiplayerClient.
    sessionCreated(*mSession);
    return *mSession;
}

std::vector<multiplayer::SentOperationMessage> NetworkManager::takeOutbox()
{
    std::vector<multiplayer::SentOperationMessage> sent;
    // Swapping with an empty vector leaves the peer's outbox empty, so each message is returned
    // once.
    if (mHost != nullptr)
        sent.swap(mHost->getOutbox());
    else if (mClient != nullptr)
        sent.swap(mClient->getOutbox());
    return sent;
}

using multiplayer::logDroppedPeerData;

bool NetworkManager::receiveOperationMessage(std::uint32_t operationMessageId,
                                             const std::vector<std::uint8_t>& bytes, std::size_t bitLength)
{
    // Without a session, every message takes the no-handler path below.
    multiplayer::OperationMessageHandler* handler =
        mSession != nullptr ? mSession->getOperationMessageHandlerManager().findHandler(operationMessageId)
                            : nullptr;
    if (handler == nullptr)
    {
        logDroppedPeerData("Dropped operation message " + std::to_string(operationMessageId) +
                           ": no handler in this session");
        return false;
    }
    // The announced bits must fit in the bytes received. For example, 3 bytes give 24 bits, so
    // announcing 25 bits is dropped before any read.
    if (bitLength > bytes.size() * 8)
    {
        logDroppedPeerData("Dropped operation message " + std::to_string(operationMessageId) + ": " +
                           std::to_string(bitLength) + " bits announced, " +
                           std::to_string(bytes.size() * 8) + " received");
        return false;
    }
    const qsf::game::BitStream stream(bytes, bitLength);
    // Messages from other peers always reach the handler with sender 0.
    if (!handler->receiveMessage(operationMessageId, 0, stream))
    {
        // Only the first refusal is kept, and later ones leave its id in place until endSession
        // clears it.
        if (!mRefusedOperationMessage.has_value())
        {
            mRefusedOperationMessage = operationMessageId;
        }
        return false;
    }
    return true;
}

std::optional<qsf::game::BitStream> NetworkManager::writeDataCacheUpdate()
{
    qsf::Qsf* host = qsf::Qsf::instance();
    // Only a host writes updates, and without a live qsf::Qsf there is no main map to read from.
    if (mHost == nullptr || host == nullptr)
        return std::nullopt;
    return mDataCache.writeUpdate(host->getMainMap(), host->getDataCacheItemFactory());
}

bool NetworkManager::receiveDataCacheUpdate(const std::vector<std::uint8_t>& bytes, std::size_t bitLength,
                                            std::uint32_t tick)
{
    qsf::Qsf* host = qsf::Qsf::instance();
    // On a host, or with no qsf::Qsf, the update is dropped and logged.
    if (mClient == nullptr || host == nullptr)
    {
        logDroppedPeerData("Dropped a data-cache update: only a client reads them");
        return false;
    }
    // Uses the same bit-length check as operation messages.
    if (bitLength > bytes.size() * 8)
    {
        logDroppedPeerData("Dropped a data-cache update: " + std::to_string(bitLength) + " bits announced, " +
                           std::to_string(bytes.size() * 8) + " received");
        return false;
    }
    // The tick is stored with what is read, so applyDataCache can apply it at or after that step.
    return mDataCache.readUpdate(qsf::game::BitStream(bytes, bitLength), tick, host->getMainMap(),
                                 host->getDataCacheItemFactory());
}

void NetworkManager::applyDataCache(const qsf::Clock& clock)
{
    qsf::Qsf* host = qsf::Qsf::instance();
    // Does nothing on a host or without a session.
    if (mClient != nullptr && host != nullptr)
        mDataCache.applyUpdates(host->getMainMap(), clock);
}

void NetworkManager::endSession()
{
    // The session goes first, taking its owned handlers with it.
    mSession.reset();
    mHost.reset();
    mClient.reset();
    mRefusedOperationMessage.reset();
}

} // namespace em5
