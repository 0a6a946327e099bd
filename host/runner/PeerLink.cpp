#include "runner/PeerLink.h"

#include "runner/PeerFrame.h"

#include "em5/multiplayer/PeerFaultLog.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <sstream>

namespace host::runner
{

namespace
{

// A wait that overran what it asked for by more than this means that this process was stopped
// meanwhile; a busy machine's delays stay well below it.
constexpr std::chrono::milliseconds OWN_STOP{250};

// Bytes that must move, either way, before the silence count starts anew within a frame: a peer
// that takes part moves a piece in far less than any limit, while one that trickles a byte now
// and then could otherwise hold a frame for as long as the frame has bytes.
constexpr std::size_t RENEWING_BYTES = MAX_PIECE_BYTES;

// A piece's byte count; a frame ends with one of 0.
constexpr std::size_t FIELD_BYTES = 4;

bool wouldBlock()
{
    return errno == EINTR || errno == EAGAIN || errno == EWOULDBLOCK;
}

// The other peer's frame as it trickles in: a piece's byte count, then its bytes, handed
// over whole; never more than one piece is held.
class IncomingFrame
{
public:
    enum class Progress
    {
        MORE,
        COMPLETE,
        FAILED,
    };

    // Reads what the socket has now.
    Progress read(int socket, const PeerLink::PieceReceiver& receive, std::string& failure)
    {
        std::uint8_t* target = mInPiece ? mPiece.data() + mPieceDone : mHeader + mHeaderDone;
        const std::size_t wanted = mInPiece ? mPiece.size() - mPieceDone : sizeof(mHeader) - mHeaderDone;
        const ssize_t got = ::recv(socket, target, wanted, 0);
        if (got < 0 && wouldBlock())
        {
            return Progress::MORE;
        }
        if (got <= 0)
        {
            failure = mStarted ? "its connection ended inside a frame" : "its connection ended";
            return Progress::FAILED;
        }
        mStarted = true;
        mBytesRead += static_cast<std::size_t>(got);
        if (mInPiece)
        {
            mPieceDone += static_cast<std::size_t>(got);
            return mPieceDone < mPiece.size() ? Progress::MORE : deliver(receive, failure);
        }
        mHeaderDone += static_cast<std::size_t>(got);
        return mHeaderDone < sizeof(mHeader) ? Progress::MORE : beginPiece(failure);
    }

    std::size_t bytesRead() const { return mBytesRead; }

private:
    Progress beginPiece(std::string& failure)
    {
        mHeaderDone = 0;
        const std::uint32_t size = loadField(mHeader);
        if (size == 0)
        {
            return Progress::COMPLETE;
        }
        if (size > MAX_PIECE_BYTES)
        {
            failure = "it announced a frame piece of " + std::to_string(size) + " bytes";
            return Progress::FAILED;
        }
        // The frame's end must follow the piece.
        if (mBytesRead + size + FIELD_BYTES > MAX_FRAME_BYTES)
        {
            failure = "it sent more than the " + std::to_string(MAX_FRAME_BYTES) + " bytes a frame holds";
            return Progress::FAILED;
        }
        mPiece.resize(size);
        mPieceDone = 0;
        mInPiece = true;
        return Progress::MORE;
    }

    Progress deliver(const PeerLink::PieceReceiver& receive, std::string& failure)
    {
        mInPiece = false;
        std::string error;
        if (!receive(mPiece, error))
        {
            failure = "it sent " + error;
            return Progress::FAILED;
        }
        return Progress::MORE;
    }

    std::uint8_t mHeader[4] = {};
    std::size_t mHeaderDone = 0;
    std::vector<std::uint8_t> mPiece;
    std::size_t mPieceDone = 0;
    bool mInPiece = false;
    bool mStarted = false;
    std::size_t mBytesRead = 0;
};

} // namespace

std::string secondsText(PeerLink::Seconds seconds)
{
    std::ostringstream text;
    text << seconds.count() << (seconds.count() == 1.0 ? " second" : " seconds");
    return text.str();
}

SilenceDeadline::SilenceDeadline(PeerLink::Seconds limit)
    : mLimit(std::chrono::duration_cast<Clock::duration>(limit)), mLastLook(Clock::now()),
      mDeadline(mLastLook + mLimit)
{
}

SilenceDeadline::Milliseconds SilenceDeadline::left() const
{
    return std::max(Milliseconds(0), std::chrono::ceil<Milliseconds>(mDeadline - Clock::now()));
}

bool SilenceDeadline::passedAfter(Milliseconds asked)
{
    const auto now = Clock::now();
    if (now - mLastLook > asked + OWN_STOP)
    {
        mDeadline = now + mLimit;
    }
    mLastLook = now;
    return now >= mDeadline;
}

void SilenceDeadline::renew()
{
    mDeadline = Clock::now() + mLimit;
}

PeerLink::PeerLink(int socket, Seconds silenceLimit) : mSocket(socket), mSilenceLimit(silenceLimit)
{
    // Sending and reading take turns as the socket allows, so neither may block.
    const int flags = ::fcntl(mSocket, F_GETFL);
    if (flags < 0 || ::fcntl(mSocket, F_SETFL, flags | O_NONBLOCK) < 0)
    {
        close(std::string("its connection cannot be set up: ") + std::strerror(errno));
    }
}

PeerLink::~PeerLink()
{
    hangUp();
}

void PeerLink::hangUp()
{
    if (mSocket >= 0)
    {
        ::close(mSocket);
        mSocket = -1;
    }
}

void PeerLink::close(const std::string& reason)
{
    em5::multiplayer::logDroppedPeerData("The other peer is gone: " + reason);
    ::close(mSocket);
    mSocket = -1;
}

void PeerLink::end(const std::string& reason)
{
    if (mSocket >= 0)
    {
        close(reason);
    }
}

bool PeerLink::exchange(const std::vector<std::uint8_t>& frame, const PieceReceiver& receive)
{
    if (mSocket < 0)
        return false;
    IncomingFrame incoming;
    bool received = false;
    std::size_t sent = 0;
    // Renewed whenever the other peer is heard from: its frame begins, either frame is through,
    // or a piece's worth of bytes has moved either way since. A peer busy with a long frame
    // still takes it.
    SilenceDeadline silence(mSilenceLimit);
    std::size_t movedAtRenewal = 0;
    while (!received || sent < frame.size())
    {
        // Once the limit has passed the socket is looked at once more without waiting: what
        // the other peer sent meanwhile still counts.
        const SilenceDeadline::Milliseconds wait = silence.left();
        pollfd watched{mSocket,
                       static_cast<short>((received ? 0 : POLLIN) | (sent < frame.size() ? POLLOUT : 0)), 0};
        const int ready = ::poll(&watched, 1, static_cast<int>(wait.count()));
        const bool limitPassed = silence.passedAfter(wait);
        if (ready < 0)
        {
            if (errno == EINTR)
                continue;
            close(std::string("its connection cannot be watched: ") + std::strerror(errno));
            return false;
        }
        const std::size_t readBefore = incoming.bytesRead();
        const std::size_t sentBefore = sent;
        const bool receivedBefore = received;
        if (ready > 0)
        {
            if ((watched.revents & POLLNVAL) != 0)
            {
                close("its connection is invalid");
                return false;
            }
            const bool failed = (watched.revents & (POLLERR | POLLHUP)) != 0;
            if (!received && ((watched.revents & POLLIN) != 0 || failed))
            {
                std::string failure;
                const IncomingFrame::Progress progress = incoming.read(mSocket, receive, failure);
                if (progress == IncomingFrame::Progress::FAILED)
                {
                    close(failure);
                    return false;
                }
                received = progress == IncomingFrame::Progress::COMPLETE;
            }
            if (sent < frame.size() && ((watched.revents & POLLOUT) != 0 || failed))
            {
                const ssize_t written =
                    ::send(mSocket, frame.data() + sent, frame.size() - sent, MSG_NOSIGNAL);
                if (written > 0)
                {
                    sent += static_cast<std::size_t>(written);
                }
                else if (written == 0 || !wouldBlock())
                {
                    close("it stopped reading");
                    return false;
                }
            }
        }
        const std::size_t moved = incoming.bytesRead() + sent;
        const bool heardFrom =
            (readBefore == 0 && incoming.bytesRead() > 0) || (received && !receivedBefore) ||
            (sentBefore < frame.size() && sent == frame.size()) || moved - movedAtRenewal >= RENEWING_BYTES;
        if (heardFrom)
        {
            silence.renew();
            movedAtRenewal = moved;
        }
        else if (moved == readBefore + sentBefore && limitPassed && wait.count() == 0)
        {
            mWentSilent = true;
            close("it did not answer for " + secondsText(mSilenceLimit));
            return false;
        }
    }
    return true;
}

} // namespace host::runner
