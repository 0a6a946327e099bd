#pragma once

#include "qsf/game/BitStream.h"

#include <cstdint>
#include <map>
#include <memory>

namespace em5::multiplayer
{

// Receives the operation messages of one id in a multiplayer session.
class OperationMessageHandler
{
public:
    virtual ~OperationMessageHandler() = default;
    virtual void onPeerEvent(std::uint32_t, std::uint64_t) {}
    // False when the message could not be read or taken.
    virtual bool receiveMessage(std::uint32_t operation, std::uint64_t sender,
                                const qsf::game::BitStream& stream)
    {
        return false;
    }
    virtual void onPeerLeft(std::uint32_t) {}
};

// The handlers of one session by operation-message id. It owns the handlers it is
// given, so a session's handlers go with it.
class OperationMessageHandlerManager
{
public:
    void registerHandler(std::uint32_t operationMessageId, OperationMessageHandler& handler);
    OperationMessageHandler* findHandler(std::uint32_t operationMessageId) const;
    const std::map<std::uint32_t, std::unique_ptr<OperationMessageHandler>>& getHandlers() const
    {
        return mHandlers;
    }

    // The handler of the current session, or null without a session or handler.
    static OperationMessageHandler* getHandlerById(std::uint32_t operationMessageId, bool logMissing = false);

private:
    std::map<std::uint32_t, std::unique_ptr<OperationMessageHandler>> mHandlers;
};

class SessionBase
{
public:
    OperationMessageHandlerManager& getOperationMessageHandlerManager() { return mHandlerManager; }

private:
    OperationMessageHandlerManager mHandlerManager;
};

} // namespace em5::multiplayer
