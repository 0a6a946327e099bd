#include "multiplayer/PeerMessageQueue.h"

#include "plugin/Log.h"

#include "em5/job/Jobs.h"

#include <utility>

namespace multiplayer
{

PeerMessageQueue::PeerMessageQueue(std::string owner, std::size_t handledPerFrame, Handle handle)
    : mOwner(std::move(owner)), mHandledPerFrame(handledPerFrame), mHandle(std::move(handle))
{
    // Real time, so that a paused game still takes its share each frame.
    mFrameJob.registerAt(em5::Jobs::REALTIME_GUI_DEBUG,
                         [this](const qsf::JobArguments&) { handleWaiting(); });
}

bool PeerMessageQueue::receive(const qsf::game::BitStream& stream)
{
    if (mWaiting.empty() && mHandledThisFrame < mHandledPerFrame)
    {
        ++mHandledThisFrame;
        return mHandle(stream);
    }
    const std::size_t bytes = stream.getBytes().size();
    if (mWaiting.size() < MAX_WAITING_MESSAGES && bytes <= MAX_WAITING_BYTES - mWaitingBytes)
    {
        mWaiting.push_back(stream);
        mWaitingBytes += bytes;
        return true;
    }
    if (!mDroppedThisFrame)
    {
        mDroppedThisFrame = true;
        VELLUMRUN_LOG(qsf::LOG_WARNING,
                      mOwner << ": dropped messages from the other peer this frame: at most "
                             << MAX_WAITING_MESSAGES << " messages of " << MAX_WAITING_BYTES
                             << " bytes in all wait, " << mHandledPerFrame << " being handled a frame");
    }
    return true;
}

void PeerMessageQueue::handleWaiting()
{
    mHandledThisFrame = 0;
    mDroppedThisFrame = false;
    while (!mWaiting.empty() && mHandledThisFrame < mHandledPerFrame)
    {
        const qsf::game::BitStream stream = std::move(mWaiting.front());
        mWaiting.pop_front();
        mWaitingBytes -= stream.getBytes().size();
        ++mHandledThisFrame;
        // The handler's own warning tells of a message that cannot be read.
        mHandle(stream);
    }
}

} // namespace multiplayer
