#pragma once

#include "runner/PeerFrame.h"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace host::runner
{

// One end of the connection between the two peers of a session, each a process of its
// own. At the end of every frame each peer sends its frame (see PeerFrame.h) while it
// reads the other's: both play in step, and neither waits on the other to read first,
// whatever the frames' sizes. A peer that neither sends nor reads a byte for the silence
// limit (stopped, or blocked) counts as gone, so that no peer waits on the other for ever;
// time in which this process itself was stopped does not count, so that a session paused
// as a whole plays on. Within a frame the count starts anew only when the other's frame
// begins, when either frame is through or after a piece's worth of bytes: a byte now and then
// keeps no frame going.
class PeerLink
{
public:
    // Takes one piece of the other peer's frame as it arrives; false with what the other sent
    // ("a malformed frame: ...") when the piece cannot be taken.
    using PieceReceiver = std::function<bool(const std::vector<std::uint8_t>& piece, std::string& error)>;

    using Seconds = std::chrono::duration<double>;

    PeerLink(int socket, Seconds silenceLimit);
    ~PeerLink();
    PeerLink(const PeerLink&) = delete;
    PeerLink& operator=(const PeerLink&) = delete;

    // Sends this peer's frame (of at most MAX_FRAME_BYTES, as OutgoingMessages lays them) and
    // hands each piece of the other's to receive. False once the link is gone or the other sent
    // something not taken or more than MAX_FRAME_BYTES (logged); the peer then plays alone.
    bool exchange(const std::vector<std::uint8_t>& frame, const PieceReceiver& receive);

    // Ends the session from this peer's side, as a frame not taken does: the reason is logged,
    // and the other peer finds the connection ended.
    void end(const std::string& reason);

    // Closes this end without a word once this peer plays no more frames: a peer still waiting
    // for one (this peer stopped play early) learns at once that none comes.
    void hangUp();

    bool isOpen() const { return mSocket >= 0; }
    // Whether the link is gone because the other peer went silent.
    bool wentSilent() const { return mWentSilent; }

private:
    void close(const std::string& reason);

    int mSocket;
    Seconds mSilenceLimit;
    bool mWentSilent = false;
};

// The time a peer may stay silent, counted only while this process runs: a wait that took
// far longer than it was to (this process was stopped, as by Ctrl-Z, perhaps together with
// the other peer) starts the count anew, as news from the peer does.
class SilenceDeadline
{
public:
    using Milliseconds = std::chrono::milliseconds;

    explicit SilenceDeadline(PeerLink::Seconds limit);

    // How long the next wait may take: none once the limit has passed.
    Milliseconds left() const;
    // Whether the limit has passed, now that a look at the peer after a wait that was to take
    // at most `asked` is done.
    bool passedAfter(Milliseconds asked);
    // The peer was heard from.
    void renew();

private:
    using Clock = std::chrono::steady_clock;

    Clock::duration mLimit;
    Clock::time_point mLastLook;
    Clock::time_point mDeadline;
};

// "2 seconds", "0.5 seconds", "1 second".
std::string secondsText(PeerLink::Seconds seconds);

} // namespace host::runner
