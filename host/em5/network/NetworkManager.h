#pragma once

#include "em5/network/OperationMessageHandler.h"
#include "qsf/base/UniqueInstance.h"
#include "qsf/game/BitStream.h"

#include <boost/signals2/signal.hpp>

#include <cstddef>
#include <cstdint>
#include <memory>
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
// the host's or client's outbox until a test or the runner delivers them.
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

private:
    std::unique_ptr<multiplayer::SessionBase> mSession;
    std::unique_ptr<multiplayer::server::Host> mHost;
    std::unique_ptr<multiplayer::client::Client> mClient;
};

} // namespace em5
