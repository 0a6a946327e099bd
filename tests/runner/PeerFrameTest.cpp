#include "testing/HostFixture.h"

#include "runner/PeerFrame.h"

#include "em5/network/NetworkManager.h"

#include <optional>
#include <string>
#include <vector>

// The records one headless host sends the other at the end of a frame are untrusted:
// a frame that is cut off or inconsistent is refused without reading past its bytes.
namespace
{

using Bytes = std::vector<std::uint8_t>;

void field(Bytes& out, std::uint32_t value)
{
    for (int shift = 0; shift < 32; shift += 8)
    {
        out.push_back(static_cast<std::uint8_t>(value >> shift));
    }
}

// A message record for operation message 77 (no handler: the session drops it with a line).
Bytes message(std::uint32_t client, std::uint32_t bits, std::uint32_t count, const Bytes& bytes)
{
    Bytes record{'M'};
    field(record, 77);
    field(record, client);
    field(record, bits);
    field(record, count);
    record.insert(record.end(), bytes.begin(), bytes.end());
    return record;
}

// A data-cache update record stamped for that step.
Bytes update(std::uint32_t step, std::uint32_t bits, const Bytes& bytes)
{
    Bytes record{'D'};
    field(record, step);
    field(record, bits);
    field(record, static_cast<std::uint32_t>(bytes.size()));
    record.insert(record.end(), bytes.begin(), bytes.end());
    return record;
}

class PeerFrameTest : public host::testing::HostFixture
{
protected:
    PeerFrameTest()
    {
        host().setNetworkManagerPresent(true);
        host().getNetworkManager()->startSession(false);
    }

    bool deliver(const Bytes& frame, std::string& error)
    {
        log().clear();
        return host::runner::deliverPiece(frame, *host().getNetworkManager(), 1, error);
    }
};

TEST_F(PeerFrameTest, MalformedFramesAreRefused)
{
    struct Case
    {
        const char* name;
        Bytes frame;
        std::string error;
    };
    Bytes cutField = message(1, 8, 1, {0});
    cutField.resize(6);
    const Case cases[] = {
        {"unknown kind", {'X'}, "a record of unknown kind"},
        {"cut field", cutField, "a record is cut off"},
        {"count beyond the frame", message(1, 8, 2, {0}), "a record is cut off"},
        {"bits beyond the bytes", message(1, 9, 1, {0}), "a record is cut off"},
        {"cut update", {'D', 1, 0}, "a record is cut off"},
    };
    for (const Case& testCase : cases)
    {
        SCOPED_TRACE(testCase.name);
        std::string error;
        EXPECT_FALSE(deliver(testCase.frame, error));
        EXPECT_EQ(error, "a malformed frame: " + testCase.error);
    }
}

TEST_F(PeerFrameTest, OnlyMessagesForThisClientAreDelivered)
{
    Bytes frame = message(2, 8, 1, {0});
    const Bytes toAll = message(0xFFFFFFFFu, 8, 1, {0});
    frame.insert(frame.end(), toAll.begin(), toAll.end());
    std::string error;
    ASSERT_TRUE(deliver(frame, error)) << error;
    EXPECT_EQ(logTexts(),
              std::vector<std::string>{"Dropped operation message 77: no handler in this session"});
}

// A message that a handler refuses is lost to this peer's game: the frame stops there, so that
// the session ends before anything after it is taken.
TEST_F(PeerFrameTest, AMessageAHandlerRefusesStopsTheFrame)
{
    struct Refusing : em5::multiplayer::OperationMessageHandler
    {
        bool receiveMessage(std::uint32_t, std::uint64_t, const qsf::game::BitStream&) override
        {
            return false;
        }
    };
    host().getNetworkManager()->getSession()->getOperationMessageHandlerManager().registerHandler(
        50, *new Refusing());
    Bytes frame = message(1, 8, 1, {0});
    frame[1] = 50;
    const Bytes afterIt = message(1, 8, 1, {0});
    frame.insert(frame.end(), afterIt.begin(), afterIt.end());
    std::string error;
    EXPECT_FALSE(deliver(frame, error));
    EXPECT_EQ(error, "operation message 50, which this peer could not take");
    EXPECT_EQ(host().getNetworkManager()->getRefusedOperationMessage(), std::optional<std::uint32_t>(50));
    // The message for no handler after it was never handed on.
    EXPECT_TRUE(logTexts().empty());

    // A new session owes nothing to the last one's refusal: a message for no handler is only dropped.
    host().getNetworkManager()->startSession(false);
    EXPECT_FALSE(host().getNetworkManager()->getRefusedOperationMessage().has_value());
    ASSERT_TRUE(deliver(afterIt, error)) << error;
    EXPECT_EQ(logTexts(),
              std::vector<std::string>{"Dropped operation message 77: no handler in this session"});
}

// A peer flooding the client with records it refuses (no handler, stamped far ahead,
// malformed) makes it keep nothing: not the updates, and no log line below the minimum
// severity.
TEST_F(PeerFrameTest, RefusedRecordsKeepNoLineBelowTheMinimumSeverity)
{
    constexpr int ROUNDS = 1000;
    Bytes frame;
    for (int round = 0; round < ROUNDS; ++round)
    {
        for (const Bytes& record :
             {message(1, 8, 1, {0}), update(0xFFFFFFFFu, 16, {0, 0}), update(1, 16, {5, 0})})
        {
            frame.insert(frame.end(), record.begin(), record.end());
        }
    }
    for (const std::uint8_t severity : {qsf::LOG_ERROR, qsf::LOG_NONE})
    {
        SCOPED_TRACE(qsf::getLogSeverityName(severity));
        log().setMinimumSeverity(severity);
        std::string error;
        ASSERT_TRUE(deliver(frame, error)) << error;
        EXPECT_TRUE(log().getLines().empty());
    }

    log().setMinimumSeverity(qsf::LOG_WARNING);
    std::string error;
    ASSERT_TRUE(deliver(frame, error)) << error;
    const std::vector<std::string> texts = logTexts();
    ASSERT_EQ(texts.size(), 3u * ROUNDS);
    EXPECT_EQ(texts.at(0), "Dropped operation message 77: no handler in this session");
    EXPECT_EQ(texts.at(1),
              "Data cache: an update is stamped for step 4294967295, more than 128 steps after step 0");
    EXPECT_EQ(texts.at(2), "Data cache: an update announces more items than it holds");
}

// A frame larger than a piece goes in pieces the receiver takes one at a time; only a
// message no piece can hold stays behind, with a warning at the sender.
TEST_F(PeerFrameTest, LargeFramesGoInPiecesAndOnlyAnOversizedMessageIsDropped)
{
    using host::runner::MAX_PIECE_BYTES;
    constexpr std::size_t MESSAGE_HEADER_BYTES = 17;
    std::vector<em5::multiplayer::SentOperationMessage> messages;
    for (const std::size_t size :
         {std::size_t(1) << 20, std::size_t(1) << 20, std::size_t(1) << 20,
          MAX_PIECE_BYTES - MESSAGE_HEADER_BYTES, MAX_PIECE_BYTES - MESSAGE_HEADER_BYTES + 1, std::size_t(1)})
    {
        messages.push_back({1, 77, Bytes(size, 0), size * 8});
    }
    const Bytes frame = host::runner::encodeFrame(messages, nullptr, 0);
    EXPECT_EQ(logTextsAt(qsf::LOG_WARNING),
              std::vector<std::string>{"Dropped operation message 77 for the other peer: 4194305 "
                                       "bytes, more than the 4194304 a frame piece holds"});

    log().clear();
    std::size_t position = 0;
    std::size_t pieces = 0;
    for (;;)
    {
        ASSERT_LE(position + 4, frame.size());
        const std::uint32_t size = std::uint32_t(frame[position]) | std::uint32_t(frame[position + 1]) << 8 |
                                   std::uint32_t(frame[position + 2]) << 16 |
                                   std::uint32_t(frame[position + 3]) << 24;
        position += 4;
        if (size == 0)
        {
            break;
        }
        ASSERT_LE(size, MAX_PIECE_BYTES);
        ASSERT_LE(position + size, frame.size());
        const Bytes piece(frame.begin() + static_cast<std::ptrdiff_t>(position),
                          frame.begin() + static_cast<std::ptrdiff_t>(position + size));
        position += size;
        ++pieces;
        std::string error;
        ASSERT_TRUE(host::runner::deliverPiece(piece, *host().getNetworkManager(), 1, error)) << error;
    }
    EXPECT_EQ(position, frame.size());
    EXPECT_EQ(pieces, 3u);
    EXPECT_EQ(countLogLines("Dropped operation message 77: no handler in this session"), 5u);
}

} // namespace
