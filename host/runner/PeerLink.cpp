#include "runner/PeerLink.h"

#include "runner/PeerFrame.h"

#include "em5/multiplayer/PeerFaultLog.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace host::runner
{

namespace
{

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
        if (mInPiece)
        {
            mPieceDone += static_cast<std::size_t>(got);
            return mPieceDone < mPiece.size() ? Progress::MORE : deliver(receive, failure);
        }
        mHeaderDone += static_cast<std::size_t>(got);
        return mHeaderDone < sizeof(mHeader) ? Progress::MORE : beginPiece(failure);
    }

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
            failure = "it sent a malformed frame: " + error;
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
};

} // namespace

PeerLink::PeerLink(int socket) : mSocket(socket)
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
    if (mSocket >= 0)
        ::close(mSocket);
}

void PeerLink::close(const std::string& reason)
{
    em5::multiplayer::logDroppedPeerData("The other peer is gone: " + reason);
    ::close(mSocket);
    mSocket = -1;
}

bool PeerLink::exchange(const std::vector<std::uint8_t>& frame, const PieceReceiver& receive)
{
    if (mSocket < 0)
        return false;
    IncomingFrame incoming;
    bool received = false;
    std::size_t sent = 0;
    while (!received || sent < frame.size())
    {
        pollfd watched{mSocket,
                       static_cast<short>((received ? 0 : POLLIN) | (sent < frame.size() ? POLLOUT : 0)), 0};
        if (::poll(&watched, 1, -1) < 0)
        {
            if (errno == EINTR)
                continue;
            close(std::string("its connection cannot be watched: ") + std::strerror(errno));
            return false;
        }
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
            const ssize_t written = ::send(mSocket, frame.data() + sent, frame.size() - sent, MSG_NOSIGNAL);
            if (written < 0 && wouldBlock())
                continue;
            if (written <= 0)
            {
                close("it stopped reading");
                return false;
            }
            sent += static_cast<std::size_t>(written);
        }
    }
    return true;
}

} // namespace host::runner
