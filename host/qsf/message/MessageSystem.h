/*
 * Declares the message system. A CallbackRegistry keyed by MessageConfiguration holds the
 * callbacks, emitMessage selects matching ones and calls each with the parameters, and a vector
 * keeps copies of emitted messages. Registrations are added through getRegistry(), as MessageProxy
 * does.
 */
#pragma once

#include "qsf/base/CallbackRegistry.h"
#include "qsf/message/MessageConfiguration.h"
#include "qsf/message/MessageParameters.h"

#include <boost/function.hpp>

#include <cstddef>
#include <vector>

namespace qsf
{

// Delivers messages synchronously to matching registrations, in registration order.
// Every emitted message is also recorded for tests (shown/KeptRecords.h).
class MessageSystem
{
public:
    using Callback = boost::function<void(const MessageParameters&)>;
    using Registry = detail::CallbackRegistry<MessageConfiguration, Callback>;

    // A copy of one emitted message as it stood before its handlers ran.
    struct EmittedMessage
    {
        MessageConfiguration configuration;
        MessageParameters parameters;
    };

    void emitMessage(const MessageConfiguration& configuration, MessageParameters& parameters);
    void emitMessage(const MessageConfiguration& configuration);

    std::size_t getRegistrationCount(std::uint32_t messageId) const;
    const std::vector<EmittedMessage>& getEmittedMessages() const { return mEmitted; }

    Registry& getRegistry() { return mRegistry; }

private:
    Registry mRegistry;
    // No member of this class clears it, so it grows with each recorded emission.
    std::vector<EmittedMessage> mEmitted;
};

} // namespace qsf
