#pragma once

#include "qsf/game/BitStream.h"
#include "qsf/job/JobProxy.h"

#include <cstddef>
#include <deque>
#include <functional>
#include <string>

namespace multiplayer
{

// The operation messages of one kind that the other peer sends. A frame handles at most a
// stated share of them, since a frame of the link holds hundreds of thousands; the rest wait,
// in order, for the frames after. A message that would make more wait than
// MAX_WAITING_MESSAGES or MAX_WAITING_BYTES is dropped, told once a frame.
class PeerMessageQueue
{
public:
    // Thirty-two frames of trigger instructions, and bytes for as many of 255 callers.
    static constexpr std::size_t MAX_WAITING_MESSAGES = 4096;
    static constexpr std::size_t MAX_WAITING_BYTES = std::size_t(8) << 20;

    // False when the message could not be read.
    using Handle = std::function<bool(const qsf::game::BitStream& stream)>;

    // `owner` begins the warning of dropped messages.
    PeerMessageQueue(std::string owner, std::size_t handledPerFrame, Handle handle);
    PeerMessageQueue(const PeerMessageQueue&) = delete;
    PeerMessageQueue& operator=(const PeerMessageQueue&) = delete;

    // The handler's answer when the message is handled at once; true when it waits or is
    // dropped, which the queue tells itself.
    bool receive(const qsf::game::BitStream& stream);

    std::size_t getWaitingCount() const { return mWaiting.size(); }

private:
    void handleWaiting();

    std::string mOwner;
    std::size_t mHandledPerFrame;
    Handle mHandle;
    qsf::JobProxy mFrameJob;
    std::deque<qsf::game::BitStream> mWaiting;
    std::size_t mWaitingBytes = 0;
    std::size_t mHandledThisFrame = 0;
    bool mDroppedThisFrame = false;
};

} // namespace multiplayer
