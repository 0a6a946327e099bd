/*
 * Implements matching and delivery of messages. emitMessage copies the emitted filters into the
 * parameters, stores a copy of the message when host::recordsKept() is true, then lets the
 * registry call every registration whose configuration matches. A registration matches on the
 * message id plus a leading run of the emitted filters.
 */
#include "qsf/message/MessageSystem.h"

#include "shown/KeptRecords.h"

namespace qsf
{

bool MessageConfiguration::matches(const MessageConfiguration& emitted) const
{
    // A registration that names more filters than the message carries never matches. Extra emitted
    // filters are ignored: registration (id 7, filter 3) matches emitted (id 7, filters 3 and 9).
    if (mMessageId != emitted.mMessageId || mFilters.size() > emitted.mFilters.size())
    {
        return false;
    }
    for (std::size_t index = 0; index < mFilters.size(); ++index)
    {
        if (mFilters[index] != emitted.mFilters[index])
        {
            return false;
        }
    }
    return true;
}

std::uint64_t MessageParameters::getFilter(std::size_t number) const
{
    return hasFilter(number) ? mFilters[number - 1] : 0;
}

void MessageSystem::emitMessage(const MessageConfiguration& configuration, MessageParameters& parameters)
{
    // Done before recording and dispatch, so both the stored copy and every handler see the
    // emitted filters.
    parameters.setFilters(configuration.getFilters());
    if (host::recordsKept())
    {
        // The copy is taken before any handler runs, so a response that a handler sets later is
        // absent from it.
        mEmitted.push_back({configuration, parameters});
    }
    mRegistry.dispatch([&configuration](const MessageConfiguration& registration)
                       { return registration.matches(configuration); },
                       [&parameters](const Callback& callback) { callback(parameters); });
}

void MessageSystem::emitMessage(const MessageConfiguration& configuration)
{
    // Handlers still get a parameter set, empty except for the filters.
    MessageParameters parameters;
    emitMessage(configuration, parameters);
}

std::size_t MessageSystem::getRegistrationCount(std::uint32_t messageId) const
{
    // Counts by id alone; filters are ignored.
    return mRegistry.count([messageId](const MessageConfiguration& registration)
                           { return registration.getMessageId() == messageId; });
}

} // namespace qsf
