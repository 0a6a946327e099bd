#pragma once

#include "qsf/game/BitStream.h"
#include "qsf/job/JobProxy.h"

#include <cstddef>
#include <deque>
#include <functional>
#include <string>

namespace multiplayer
{

// The operation messages of one kind that the other peer sends, handled in order within the
// budget of the scripts' update: each may run a trigger's effects. What the budget leaves waits
// for the next updates. A dropped message would leave the two games different, so one that would
// make more than MAX_WAITING_BYTES wait is refused, told once, and so is every later one: the
// host learns from the refusal that this peer cannot go on with the other.
class PeerMessageQueue
{
public:
    // About a million small instructions, ten updates of effect runs; each message counts its
    // bits and what keeping it costs.
    static constexpr std::size_t MAX_WAITING_BYTES = std::size_t(64) << 20;

    // False when the message could not be read.
    using Handle = std::function<bool(const qsf::game::BitStream& stream)>;

    // `owner` begins the line of a refusal.
    PeerMessageQueue(std::string owner, Handle handle);
    PeerMessageQueue(const PeerMessageQueue&) = delete;
    PeerMessageQueue& operator=(const PeerMessageQueue&) = delete;

    // The handler's answer when the message is handled at once, true when it waits, false when
    // it is refused.
    bool receive(const qsf::game::BitStream& stream);

    std::size_t getWaitingCount() const { return mWaiting.size(); }

private:
    void handleWaiting();
    static std::size_t waitingBytesOf(const qsf::game::BitStream& stream);

    std::string mOwner;
    Handle mHandle;
    qsf::JobProxy mUpdateJob;
    std::deque<qsf::game::BitStream> mWaiting;
    std::size_t mWaitingBytes = 0;
    bool mRefusing = false;
};

} // namespace multiplayer
