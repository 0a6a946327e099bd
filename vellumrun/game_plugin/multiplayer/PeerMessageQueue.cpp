#include "multiplayer/PeerMessageQueue.h"

#include "plugin/Log.h"
#include "scenario/runtime/UpdateBudget.h"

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

PeerMessageQueue::PeerMessageQueue(std::string owner, Readable readable, Handle handle)
    : PeerMessageQueue(std::move(owner), std::move(readable),
                       [handle = std::move(handle)](const qsf::game::BitStream& stream, Rest&)
                       { return handle(stream); })
{
}

PeerMessageQueue::PeerMessageQueue(std::string owner, Readable readable, ResumableHandle handle)
    : mOwner(std::move(owner)), mReadable(std::move(readable)), mHandle(std::move(handle))
{
}

std::size_t PeerMessageQueue::waitingBytesOf(const qsf::game::BitStream& stream)
{
    return (stream.getBitLength() + 7) / 8 + sizeof(qsf::game::BitStream);
}

bool PeerMessageQueue::handle(const qsf::game::BitStream& stream, bool& read)
{
    Rest rest;
    read = mHandle(stream, rest);
    if (rest)
    {
        mRest = std::move(rest);
        return false;
    }
    return true;
}

bool PeerMessageQueue::receive(const qsf::game::BitStream& stream)
{
    if (mRefusing)
    {
        return false;
    }
    // Nothing overtakes what waits, nor the rest of a cut message.
    if (!waitsForTurn() && budgetLeft())
    {
        bool read = false;
        if (!handle(stream, read))
        {
            waitForTurn(false);
        }
        return read;
    }
    // Refused now, as one handled at once is: dropped later, it would leave the games different.
    // Read from a copy: reading moves the stream's read position, and the message waits unread.
    if (const qsf::game::BitStream probe = stream; !mReadable(probe))
    {
        return false;
    }
    const std::size_t bytes = waitingBytesOf(stream);
    if (bytes <= MAX_WAITING_BYTES - mWaitingBytes)
    {
        mWaiting.push_back(stream);
        mWaitingBytes += bytes;
        // Told only once it waits long: the other peer's messages wait in turns as a matter of course.
        waitForTurn(true);
        return true;
    }
    mRefusing = true;
    VELLUMRUN_LOG(qsf::LOG_ERROR,
                  mOwner << ": the other peer sends more than this peer can handle: " << mWaitingBytes
                         << " bytes of its messages wait, and " << bytes << " more would pass the "
                         << MAX_WAITING_BYTES << " that may; this message and every later one are refused");
    return false;
}

bool PeerMessageQueue::takeTurn()
{
    if (mRest)
    {
        if (!mRest())
        {
            return false;
        }
        mRest = nullptr;
    }
    while (!mWaiting.empty() && budgetLeft())
    {
        const qsf::game::BitStream stream = std::move(mWaiting.front());
        mWaiting.pop_front();
        mWaitingBytes -= waitingBytesOf(stream);
        // Read when it came.
        bool read = false;
        if (!handle(stream, read))
        {
            return false;
        }
    }
    return mWaiting.empty();
}

std::string PeerMessageQueue::turnOwner() const
{
    return "The other peer's messages to " + mOwner;
}

} // namespace multiplayer
