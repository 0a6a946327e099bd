#include "runner/PeerLink.h"
#include "runner/PeerFrame.h"

#include "testing/HostFixture.h"

#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include <algorithm>
#include <chrono>
#include <future>
#include <memory>
#include <thread>
#include <vector>

// The two peers of a session send their frames at the same time: neither may wait for the
// other to read first, so frames larger than the connection holds go both ways.
namespace
{

using Bytes = std::vector<std::uint8_t>;
using host::runner::PeerLink;

// A frame of operation messages of that many bytes in all.
Bytes frameOf(std::size_t totalBytes)
{
    std::vector<em5::multiplayer::SentOperationMessage> messages;
    for (std::size_t left = totalBytes; left > 0;)
    {
        const std::size_t size = std::min<std::size_t>(left, 60000);
        messages.push_back({1, 140, Bytes(size, static_cast<std::uint8_t>(left)), size * 8});
        left -= size;
    }
    host::runner::OutgoingMessages outgoing;
    Bytes frame;
    std::string error;
    EXPECT_TRUE(outgoing.nextFrame(std::move(messages), nullptr, 0, frame, error)) << error;
    EXPECT_EQ(outgoing.getWaitingCount(), 0u);
    return frame;
}

struct Received
{
    bool complete = false;
    Bytes frame; // the pieces, framed again as they were sent
};

Received exchangeOn(PeerLink& link, const Bytes& frame)
{
    Received received;
    auto store = [&](const Bytes& piece, std::string&)
    {
        const auto size = static_cast<std::uint32_t>(piece.size());
        for (int shift = 0; shift < 32; shift += 8)
        {
            received.frame.push_back(static_cast<std::uint8_t>(size >> shift));
        }
        received.frame.insert(received.frame.end(), piece.begin(), piece.end());
        return true;
    };
    received.complete = link.exchange(frame, store);
    received.frame.insert(received.frame.end(), 4, 0);
    return received;
}

TEST(PeerLinkTest, FramesOfAnySizeGoBothWaysAtOnce)
{
    struct Case
    {
        const char* name;
        std::size_t hostBytes;
        std::size_t clientBytes;
    };
    const Case cases[] = {
        {"empty frames", 0, 0},
        {"larger than the connection holds, both ways", 5'000'000, 5'000'000},
        {"one way only", 0, 5'000'000},
    };
    for (const Case& testCase : cases)
    {
        SCOPED_TRACE(testCase.name);
        int sockets[2];
        ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM, 0, sockets), 0);
        const Bytes hostFrame = frameOf(testCase.hostBytes);
        const Bytes clientFrame = frameOf(testCase.clientBytes);
        PeerLink hostLink(sockets[0], PeerLink::Seconds(60));
        PeerLink clientLink(sockets[1], PeerLink::Seconds(60));
        std::future<Received> atHost =
            std::async(std::launch::async, [&] { return exchangeOn(hostLink, hostFrame); });
        std::future<Received> atClient =
            std::async(std::launch::async, [&] { return exchangeOn(clientLink, clientFrame); });
        // Stuck peers fail the test: cutting their connection frees both.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        const bool finished = atHost.wait_until(deadline) == std::future_status::ready &&
                              atClient.wait_until(deadline) == std::future_status::ready;
        if (!finished)
        {
            ::shutdown(sockets[0], SHUT_RDWR);
            ::shutdown(sockets[1], SHUT_RDWR);
        }
        EXPECT_TRUE(finished);
        const Received hostGot = atHost.get();
        const Received clientGot = atClient.get();
        EXPECT_TRUE(hostGot.complete);
        EXPECT_TRUE(clientGot.complete);
        EXPECT_TRUE(hostGot.frame == clientFrame);
        EXPECT_TRUE(clientGot.frame == hostFrame);
    }
}

// Writes bytes into its end of the connection, as a peer that sends whatever it likes, until
// they are all written or the other end is closed.
class RawPeer
{
public:
    RawPeer(int socket, Bytes bytes, std::chrono::milliseconds betweenBytes = std::chrono::milliseconds(0))
        : mWriter(
              [socket, bytes = std::move(bytes), betweenBytes]
              {
                  const std::size_t step = betweenBytes.count() > 0 ? 1 : bytes.size();
                  for (std::size_t at = 0; at < bytes.size();)
                  {
                      const ssize_t written =
                          ::send(socket, bytes.data() + at, std::min(step, bytes.size() - at), MSG_NOSIGNAL);
                      if (written <= 0)
                      {
                          return;
                      }
                      at += static_cast<std::size_t>(written);
                      std::this_thread::sleep_for(betweenBytes);
                  }
              })
    {
    }
    ~RawPeer() { mWriter.join(); }

private:
    std::thread mWriter;
};

using FrameLimitTest = host::testing::HostFixture;

// A peer that cannot send all it sent ends the session with why; the other finds the connection
// ended and plays on alone.
TEST_F(FrameLimitTest, APeerThatEndsTheSessionLeavesTheOtherAlone)
{
    int sockets[2];
    ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM, 0, sockets), 0);
    PeerLink ending(sockets[0], PeerLink::Seconds(60));
    PeerLink other(sockets[1], PeerLink::Seconds(60));
    ending.end("this peer sent more than the link carries");
    EXPECT_FALSE(ending.isOpen());
    EXPECT_FALSE(exchangeOn(ending, frameOf(100)).complete);
    EXPECT_FALSE(exchangeOn(other, frameOf(100)).complete);
    EXPECT_FALSE(other.isOpen());
    EXPECT_FALSE(other.wentSilent());
    EXPECT_EQ(logTexts(),
              (std::vector<std::string>{"The other peer is gone: this peer sent more than the link carries",
                                        "The other peer is gone: its connection ended"}));
}

// A peer that sends more than a frame holds, however it cuts it into pieces, is refused before
// the piece that passes the limit is taken.
TEST_F(FrameLimitTest, AFrameBeyondTheLimitFromTheOtherPeerEndsTheLink)
{
    Bytes endless;
    for (int piece = 0; piece < 3; ++piece)
    {
        const Bytes full(4 + host::runner::MAX_PIECE_BYTES, 'x');
        endless.insert(endless.end(), full.begin(), full.end());
        for (int shift = 0; shift < 4; ++shift)
        {
            endless[endless.size() - full.size() + static_cast<std::size_t>(shift)] =
                static_cast<std::uint8_t>(host::runner::MAX_PIECE_BYTES >> (8 * shift));
        }
    }
    int sockets[2];
    ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM, 0, sockets), 0);
    std::size_t pieces = 0;
    {
        // The link goes first, which ends the other's writing whatever happened.
        const RawPeer other(sockets[1], endless);
        PeerLink link(sockets[0], PeerLink::Seconds(60));
        EXPECT_FALSE(link.exchange({0, 0, 0, 0},
                                   [&](const Bytes&, std::string&)
                                   {
                                       ++pieces;
                                       return true;
                                   }));
        EXPECT_FALSE(link.isOpen());
    }
    ::close(sockets[1]);
    EXPECT_EQ(pieces, 2u);
    EXPECT_EQ(logTexts(), std::vector<std::string>{
                              "The other peer is gone: it sent more than the 8388620 bytes a frame holds"});
}

using SilentPeerTest = host::testing::HostFixture;

// A peer stopped or blocked neither sends nor reads: the other gives it up after the limit,
// whether it waits for the peer's frame or for room to send its own.
TEST_F(SilentPeerTest, APeerThatNeitherSendsNorReadsIsGoneAfterTheLimit)
{
    struct Case
    {
        const char* name;
        std::size_t frameBytes;
    };
    const Case cases[] = {
        {"waiting for its frame", 0},
        {"waiting for it to read", 5'000'000},
    };
    for (const Case& testCase : cases)
    {
        SCOPED_TRACE(testCase.name);
        int sockets[2];
        ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM, 0, sockets), 0);
        // The silent end stays open and untouched.
        PeerLink silent(sockets[1], PeerLink::Seconds(60));
        PeerLink link(sockets[0], PeerLink::Seconds(0.25));
        const Bytes frame = frameOf(testCase.frameBytes);
        std::future<Received> exchanged =
            std::async(std::launch::async, [&] { return exchangeOn(link, frame); });
        // A link that waits for ever fails the test: cutting the connection frees it.
        const bool finished = exchanged.wait_until(std::chrono::steady_clock::now() +
                                                   std::chrono::seconds(30)) == std::future_status::ready;
        if (!finished)
        {
            ::shutdown(sockets[1], SHUT_RDWR);
        }
        EXPECT_TRUE(finished);
        EXPECT_FALSE(exchanged.get().complete);
        EXPECT_TRUE(link.wentSilent());
        EXPECT_FALSE(link.isOpen());
        EXPECT_EQ(countLogLines("The other peer is gone: it did not answer for 0.25 seconds"), 1u);
        log().clear();
    }
}

// Bytes trickling in keep no frame going for as long as it has bytes: within a frame only a
// piece's worth of them, or a frame being through, starts the count anew.
TEST_F(SilentPeerTest, APeerThatTricklesBytesIsGoneAfterTheLimit)
{
    using namespace std::chrono_literals;
    int sockets[2];
    ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM, 0, sockets), 0);
    // A piece of 1000 bytes, a byte every 20 ms: 20 seconds in all.
    Bytes trickle{0xE8, 0x03, 0, 0};
    trickle.resize(4 + 1000, 'x');
    const auto started = std::chrono::steady_clock::now();
    {
        const RawPeer other(sockets[1], trickle, 20ms);
        PeerLink link(sockets[0], PeerLink::Seconds(0.5));
        EXPECT_FALSE(exchangeOn(link, frameOf(0)).complete);
        EXPECT_TRUE(link.wentSilent());
    }
    ::close(sockets[1]);
    EXPECT_LT(std::chrono::steady_clock::now() - started, 10s);
    EXPECT_EQ(countLogLines("The other peer is gone: it did not answer for 0.5 seconds"), 1u);
}

// The limit counts only time in which the other peer could have answered: what it sent is
// taken even when the limit has passed before the link looks (here a limit that passes at
// once), and time in which this process was stopped is no silence of the other's.
TEST_F(SilentPeerTest, WhatTheOtherSentIsTakenWhenTheLimitHasPassed)
{
    int sockets[2];
    ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM, 0, sockets), 0);
    const Bytes otherFrame = frameOf(1000);
    ASSERT_EQ(::send(sockets[1], otherFrame.data(), otherFrame.size(), 0),
              static_cast<ssize_t>(otherFrame.size()));
    PeerLink link(sockets[0], PeerLink::Seconds(1e-6));
    const Bytes frame = frameOf(2000);
    const Received received = exchangeOn(link, frame);
    EXPECT_TRUE(received.complete);
    EXPECT_TRUE(received.frame == otherFrame);
    EXPECT_FALSE(link.wentSilent());
    EXPECT_EQ(countLogLines("The other peer is gone: it did not answer for 1e-06 seconds"), 0u);
    Bytes sent(frame.size() + 1);
    EXPECT_EQ(::recv(sockets[1], sent.data(), sent.size(), MSG_DONTWAIT), static_cast<ssize_t>(frame.size()));
    sent.pop_back();
    EXPECT_TRUE(sent == frame);
    ::close(sockets[1]);
}

TEST_F(SilentPeerTest, TimeInWhichThisPeerWasStoppedIsNoSilenceOfTheOther)
{
    using namespace std::chrono_literals;
    int sockets[2];
    ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM, 0, sockets), 0);
    const pid_t waiting = ::fork();
    ASSERT_GE(waiting, 0);
    if (waiting == 0)
    {
        ::close(sockets[1]);
        PeerLink link(sockets[0], PeerLink::Seconds(1));
        ::_exit(exchangeOn(link, frameOf(0)).complete ? 0 : 1);
    }
    ::close(sockets[0]);
    // Stopped while it waits, for longer than the limit; the frame comes soon after it runs again.
    std::this_thread::sleep_for(300ms);
    ::kill(waiting, SIGSTOP);
    std::this_thread::sleep_for(2500ms);
    ::kill(waiting, SIGCONT);
    std::this_thread::sleep_for(300ms);
    const Bytes frame = frameOf(100);
    EXPECT_EQ(::send(sockets[1], frame.data(), frame.size(), MSG_NOSIGNAL),
              static_cast<ssize_t>(frame.size()));
    int status = 0;
    ASSERT_EQ(::waitpid(waiting, &status, 0), waiting);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
    ::close(sockets[1]);
}

} // namespace
