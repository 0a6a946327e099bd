#pragma once

#include "em5/multiplayer/DataCache.h"
#include "em5/network/OperationMessageHandler.h"
#include "qsf/base/UniqueInstance.h"
#include "qsf/game/BitStream.h"

#include <boost/signals2/signal.hpp>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace em5
{

namespace multiplayer
{
// An operation message a peer sent, kept as the bytes that would travel.
struct SentOperationMessage
{
    std::uint32_t clientId;
    std::uint32_t operationMessageId;
    std::vector<std::uint8_t> bytes;
    std::size_t bitLength;
};

namespace server
{
// This peer is the session's host.
class Host
{
public:
    static constexpr std::uint32_t ALL_CLIENTS = 0xFFFFFFFFu;

    void sendOperationMessageToAllClients(std::uint32_t operationMessageId,
                                          const qsf::game::BitStream& stream, std::uint32_t exceptClient);
    void sendOperationMessageToClient(std::uint32_t clientId, std::uint32_t operationMessageId,
                                      const qsf::game::BitStream& stream);
    std::vector<SentOperationMessage>& getOutbox() { return mOutbox; }

private:
    std::vector<SentOperationMessage> mOutbox;
};
} // namespace server

namespace client
{
// This peer is a client of the session.
class Client
{
public:
    void sendOperationMessageToHost(std::uint32_t operationMessageId, const qsf::game::BitStream& stream);
    std::vector<SentOperationMessage>& getOutbox() { return mOutbox; }

private:
    std::vector<SentOperationMessage> mOutbox;
};
} // namespace client
} // namespace multiplayer

// Multiplayer sessions of this peer. Messages are not sent anywhere: they wait in
// the host's or client's outbox until a test or the runner delivers them to the other
// peer's receiveOperationMessage, as bytes.
class NetworkManager : public qsf::UniqueInstance<NetworkManager>
{
public:
    boost::signals2::signal<void(multiplayer::SessionBase&)> sessionCreated;

    // Starts a session in which this peer is the host or a client; its creation is signalled.
    multiplayer::SessionBase& startSession(bool asHost);
    void endSession();

    bool isMultiplayActive() const { return mSession != nullptr; }
    multiplayer::SessionBase* getSession() { return mSession.get(); }
    multiplayer::server::Host* getMultiplayerHost() { return mHost.get(); }
    multiplayer::client::Client* getMultiplayerClient() { return mClient.get(); }

    // The data cache flows from the host to the clients only. On the host: the update
    // of this step for the main map, or nothing on a client or without a session.
    std::optional<qsf::game::BitStream> writeDataCacheUpdate();
    // On a client: reads an update the host sent for that step (untrusted bytes); false,
    // with a log line, on the host or when the update is malformed.
    bool receiveDataCacheUpdate(const std::vector<std::uint8_t>& bytes, std::size_t bitLength,
                                std::uint32_t tick);
    // On a client: applies what was read for the clock's step and earlier.
    void applyDataCache(const qsf::Clock& clock);
    const multiplayer::DataCache& getDataCache() const { return mDataCache; }

    // The messages this peer sent since the last call, in order.
    std::vector<multiplayer::SentOperationMessage> takeOutbox();
    // Hands bytes another peer sent to this session's handler of that id. The bytes
    // are untrusted: a message without a handler, or with fewer bytes than bits, is
    // dropped with a log line. A message its handler refuses (it cannot read or cannot
    // take it; the handler tells why) is lost to this peer's game, so the two games
    // cannot go on alike: the refusal is kept for the runner, which ends the session.
    // False when the message was dropped or refused.
    bool receiveOperationMessage(std::uint32_t operationMessageId, const std::vector<std::uint8_t>& bytes,
                                 std::size_t bitLength);
    // The id of the first message a handler of this session refused.
    std::optional<std::uint32_t> getRefusedOperationMessage() const { return mRefusedOperationMessage; }

private:
    std::unique_ptr<multiplayer::SessionBase> mSession;
    std::unique_ptr<multiplayer::server::Host> mHost;
    std::unique_ptr<multiplayer::client::Client> mClient;
    multiplayer::DataCache mDataCache;
    std::optional<std::uint32_t> mRefusedOperationMessage;
};

} // namespace em5
