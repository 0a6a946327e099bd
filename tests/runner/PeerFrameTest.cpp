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

// The pieces of a frame as the receiver takes them, each at most a piece's bytes.
std::vector<Bytes> piecesOf(const Bytes& frame)
{
    std::vector<Bytes> pieces;
    for (std::size_t at = 0;;)
    {
        EXPECT_LE(at + 4, frame.size());
        if (at + 4 > frame.size())
        {
            return pieces;
        }
        const std::size_t size = host::runner::loadField(&frame[at]);
        at += 4;
        if (size == 0)
        {
            EXPECT_EQ(at, frame.size());
            return pieces;
        }
        EXPECT_LE(size, host::runner::MAX_PIECE_BYTES);
        EXPECT_LE(at + size, frame.size());
        if (at + size > frame.size())
        {
            return pieces;
        }
        pieces.emplace_back(frame.begin() + static_cast<std::ptrdiff_t>(at),
                            frame.begin() + static_cast<std::ptrdiff_t>(at + size));
        at += size;
    }
}

// The messages this peer sends, each numbered in its first byte, and what the other peer's
// handler of them gets.
class OutgoingMessagesTest : public PeerFrameTest
{
protected:
    static constexpr std::uint32_t NUMBERED = 78;
    // A message record's bytes before the message's own.
    static constexpr std::size_t HEADER_BYTES = 17;

    OutgoingMessagesTest()
    {
        struct Recording : em5::multiplayer::OperationMessageHandler
        {
            explicit Recording(std::vector<std::uint8_t>& numbers) : mNumbers(numbers) {}
            bool receiveMessage(std::uint32_t, std::uint64_t, const qsf::game::BitStream& stream) override
            {
                mNumbers.push_back(stream.getBytes().at(0));
                return true;
            }
            std::vector<std::uint8_t>& mNumbers;
        };
        host().getNetworkManager()->getSession()->getOperationMessageHandlerManager().registerHandler(
            NUMBERED, *new Recording(mReceived));
    }

    // Messages whose records are of these sizes, numbered on from the last sent.
    std::vector<em5::multiplayer::SentOperationMessage> numbered(const std::vector<std::size_t>& recordSizes)
    {
        std::vector<em5::multiplayer::SentOperationMessage> messages;
        for (const std::size_t recordSize : recordSizes)
        {
            Bytes bytes(recordSize - HEADER_BYTES, 0);
            bytes[0] = mNextNumber++;
            messages.push_back({1, NUMBERED, std::move(bytes), 8});
        }
        return messages;
    }

    // Lays the next frame and hands it to the other peer: how many messages it carried.
    std::size_t sendFrame(std::vector<em5::multiplayer::SentOperationMessage> sent,
                          const qsf::game::BitStream* update)
    {
        Bytes frame;
        std::string error;
        EXPECT_TRUE(mOutgoing.nextFrame(std::move(sent), update, 1, frame, error)) << error;
        EXPECT_LE(frame.size(), host::runner::MAX_FRAME_BYTES);
        const std::size_t before = mReceived.size();
        const std::vector<Bytes> pieces = piecesOf(frame);
        for (const Bytes& piece : pieces)
        {
            std::string deliveryError;
            EXPECT_TRUE(deliverPiece(piece, deliveryError)) << deliveryError;
        }
        if (update != nullptr)
        {
            // The update closes every frame: a record of 13 bytes before its own.
            const std::size_t updateRecordBytes = 13 + update->getBytes().size();
            EXPECT_TRUE(!pieces.empty() && pieces.back().size() >= updateRecordBytes &&
                        pieces.back()[pieces.back().size() - updateRecordBytes] == 'D');
        }
        return mReceived.size() - before;
    }

    bool deliverPiece(const Bytes& piece, std::string& error)
    {
        return host::runner::deliverPiece(piece, *host().getNetworkManager(), 1, error);
    }

    host::runner::OutgoingMessages mOutgoing;
    std::vector<std::uint8_t> mReceived;
    std::uint8_t mNextNumber = 0;
};

constexpr std::size_t MIB = std::size_t(1) << 20;

// What one frame cannot carry goes in the next, whole and in order, after what waited before
// it; the data-cache update goes in every frame.
TEST_F(OutgoingMessagesTest, WhatAFrameCannotCarryGoesInTheNextFramesInOrder)
{
    struct Case
    {
        const char* name;
        std::vector<std::vector<std::size_t>> sentPerFrame;
        bool withUpdate;
        std::vector<std::size_t> carriedPerFrame;
    };
    const std::size_t piece = host::runner::MAX_PIECE_BYTES;
    const std::vector<std::size_t> frameAndOne(9, MIB);
    const Case cases[] = {
        {"a frame's worth and one", {frameAndOne, {}}, false, {8, 1}},
        {"beside the data-cache update", {frameAndOne, {}}, true, {7, 2}},
        {"what waits goes before what is sent next", {frameAndOne, {100, 100}}, false, {8, 3}},
        {"messages as large as a piece", {{piece, piece, MIB}, {}}, false, {2, 1}},
    };
    for (const Case& testCase : cases)
    {
        SCOPED_TRACE(testCase.name);
        mOutgoing = {};
        mReceived.clear();
        mNextNumber = 0;
        qsf::game::BitStream update;
        update.write(0u, 16);
        std::vector<std::size_t> carried;
        for (const std::vector<std::size_t>& sent : testCase.sentPerFrame)
        {
            carried.push_back(sendFrame(numbered(sent), testCase.withUpdate ? &update : nullptr));
        }
        EXPECT_EQ(carried, testCase.carriedPerFrame);
        EXPECT_EQ(mOutgoing.getWaitingCount(), 0u);
        std::vector<std::uint8_t> inOrder(mNextNumber);
        for (std::size_t number = 0; number < inOrder.size(); ++number)
        {
            inOrder[number] = static_cast<std::uint8_t>(number);
        }
        EXPECT_EQ(mReceived, inOrder);
    }
}

// What could never reach the other peer, or would wait past what the other keeps waiting too,
// is refused whole: the session ends, and nothing is laid or kept.
TEST_F(OutgoingMessagesTest, WhatCannotGoIsRefusedWithWhy)
{
    using host::runner::OutgoingMessages;
    // One frame carries 8 messages of a MiB; the rest waits, each counting what keeping it costs.
    const std::size_t waitingBytes = MIB - HEADER_BYTES + sizeof(em5::multiplayer::SentOperationMessage);
    const std::size_t fitting = 8 + OutgoingMessages::MAX_WAITING_BYTES / waitingBytes;
    struct Case
    {
        const char* name;
        std::vector<std::size_t> sent;
        std::string error;
    };
    const Case cases[] = {
        {"all the bound allows", std::vector<std::size_t>(fitting, MIB), ""},
        {"one past the bound", std::vector<std::size_t>(fitting + 1, MIB),
         std::to_string((fitting + 1 - 8) * waitingBytes) +
             " bytes of its operation messages wait for the frames after, more than the 67108864 that may"},
        {"a message larger than a piece",
         {100, host::runner::MAX_PIECE_BYTES + 1},
         "operation message 78 is 4194305 bytes, more than the 4194304 a frame piece holds"},
    };
    for (const Case& testCase : cases)
    {
        SCOPED_TRACE(testCase.name);
        OutgoingMessages outgoing;
        Bytes frame;
        std::string error;
        EXPECT_EQ(outgoing.nextFrame(numbered(testCase.sent), nullptr, 1, frame, error),
                  testCase.error.empty());
        EXPECT_EQ(error, testCase.error);
        EXPECT_EQ(frame.empty(), !testCase.error.empty());
        EXPECT_EQ(outgoing.getWaitingCount(), testCase.error.empty() ? testCase.sent.size() - 8 : 0u);
        // A refusal keeps nothing of what it refused: what is sent next goes.
        if (!testCase.error.empty())
        {
            error.clear();
            EXPECT_TRUE(outgoing.nextFrame(numbered({100}), nullptr, 2, frame, error)) << error;
        }
    }
}

} // namespace
