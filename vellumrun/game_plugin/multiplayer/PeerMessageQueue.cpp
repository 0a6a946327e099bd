#include "multiplayer/PeerMessageQueue.h"

#include "plugin/Log.h"
#include "scenario/runtime/UpdateBudget.h"

#include "em5/job/Jobs.h"

#include <utility>

namespace multiplayer
{

namespace
{
bool budgetLeft()
{
    return script::UpdateBudget::get().effectRunsLeft();
}
} // namespace

PeerMessageQueue::PeerMessageQueue(std::string owner, Handle handle)
    : mOwner(std::move(owner)), mHandle(std::move(handle))
{
    // Real time, so that a paused game still handles what waits.
    mUpdateJob.registerAt(em5::Jobs::REALTIME_GUI_DEBUG,
                          [this](const qsf::JobArguments&) { handleWaiting(); });
}

std::size_t PeerMessageQueue::waitingBytesOf(const qsf::game::BitStream& stream)
{
    return (stream.getBitLength() + 7) / 8 + sizeof(qsf::game::BitStream);
}

bool PeerMessageQueue::receive(const qsf::game::BitStream& stream)
{
    if (mRefusing)
    {
        return false;
    }
    if (mWaiting.empty() && budgetLeft())
    {
        return mHandle(stream);
    }
    const std::size_t bytes = waitingBytesOf(stream);
    if (bytes <= MAX_WAITING_BYTES - mWaitingBytes)
    {
        mWaiting.push_back(stream);
        mWaitingBytes += bytes;
        return true;
    }
    mRefusing = true;
    VELLUMRUN_LOG(qsf::LOG_ERROR,
                  mOwner << ": the other peer sends more than this peer can handle: " << mWaitingBytes
                         << " bytes of its messages wait, and " << bytes << " more would pass the "
                         << MAX_WAITING_BYTES << " that may; this message and every later one are refused");
    return false;
}

void PeerMessageQueue::handleWaiting()
{
    while (!mWaiting.empty() && budgetLeft())
    {
        const qsf::game::BitStream stream = std::move(mWaiting.front());
        mWaiting.pop_front();
        mWaitingBytes -= waitingBytesOf(stream);
        // The handler's own warning tells of a message that cannot be read.
        mHandle(stream);
    }
}

} // namespace multiplayer
