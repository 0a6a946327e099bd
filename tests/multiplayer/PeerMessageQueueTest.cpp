#include "multiplayer/MultiplayerFixture.h"

#include "multiplayer/LogMessage.h"
#include "multiplayer/MP_LOG_Handler.h"
#include "multiplayer/PeerMessageQueue.h"
#include "multiplayer/ScriptHandler.h"
#include "multiplayer/ScriptMessage.h"

#include "em5/job/Jobs.h"

#include <numeric>

// However many messages the other peer sends in a frame, each may run a trigger's effects:
// a frame handles a bounded share, the rest wait in order and beyond a bound are dropped.
namespace
{

using multiplayer::PeerMessageQueue;
using Numbers = std::vector<std::uint32_t>;

constexpr std::size_t SHARE = 128;

class PeerMessageQueueTest : public host::testing::HostFixture
{
protected:
    // The queue's share comes round on the real-time job, which the runner ticks every frame.
    void nextFrame() { tick(em5::Jobs::REALTIME_GUI_DEBUG, qsf::Time::fromMilliseconds(33)); }

    // A message of that many bytes that begins with its number.
    void send(std::uint32_t number, std::size_t bytes)
    {
        std::vector<std::uint8_t> content(bytes);
        for (std::size_t at = 0; at < 4; ++at)
        {
            content[at] = static_cast<std::uint8_t>(number >> (8 * at));
        }
        EXPECT_TRUE(queue.receive(qsf::game::BitStream(content, bytes * 8)));
    }

    static Numbers range(std::uint32_t first, std::size_t count)
    {
        Numbers numbers(count);
        std::iota(numbers.begin(), numbers.end(), first);
        return numbers;
    }

    Numbers handled;
    PeerMessageQueue queue{"Test", SHARE,
                           [this](const qsf::game::BitStream& stream)
                           {
                               std::uint32_t number = 0;
                               stream.read(number, 32);
                               handled.push_back(number);
                               return true;
                           }};
};

TEST_F(PeerMessageQueueTest, AFloodIsHandledAFramesShareAtATimeInOrderAndTheRestDropped)
{
    const std::string dropped = "Test: dropped messages from the other peer this frame: at most 4096 "
                                "messages of 8388608 bytes in all wait, 128 being handled a frame";
    struct Case
    {
        const char* name;
        std::size_t bytes;
        // What may wait, by count or by bytes.
        std::size_t waiting;
    };
    const Case cases[] = {
        {"small messages", 4, PeerMessageQueue::MAX_WAITING_MESSAGES},
        {"large messages", 1 << 16, PeerMessageQueue::MAX_WAITING_BYTES >> 16},
    };
    for (const Case& testCase : cases)
    {
        SCOPED_TRACE(testCase.name);
        // Whatever an earlier case left has been handled.
        nextFrame();
        handled.clear();
        log().clear();
        std::uint32_t next = 0;
        for (std::size_t sent = 0; sent < SHARE + testCase.waiting + 10; ++sent)
        {
            send(next++, testCase.bytes);
        }
        EXPECT_EQ(handled, range(0, SHARE));
        EXPECT_EQ(queue.getWaitingCount(), testCase.waiting);
        EXPECT_EQ(logTexts(), std::vector<std::string>{dropped});

        // The next frame's share leaves room for as many, and what does not fit is told again.
        nextFrame();
        EXPECT_EQ(handled, range(0, 2 * SHARE));
        const std::uint32_t later = next;
        for (std::size_t sent = 0; sent < SHARE + 1; ++sent)
        {
            send(next++, testCase.bytes);
        }
        EXPECT_EQ(countLogLines(dropped), 2u);

        while (queue.getWaitingCount() > 0)
        {
            nextFrame();
        }
        Numbers expected = range(0, SHARE + testCase.waiting);
        const Numbers laterKept = range(later, SHARE);
        expected.insert(expected.end(), laterKept.begin(), laterKept.end());
        EXPECT_EQ(handled, expected);
    }
    // Once none waits, a message within the frame's share is handled as it comes.
    nextFrame();
    send(7, 4);
    EXPECT_EQ(handled.back(), 7u);
    EXPECT_EQ(queue.getWaitingCount(), 0u);
}

// The handlers of the session take their messages through such a queue: those of a trigger
// instruction and of a multiplayer log line alike.
using SessionMessagesTest = multiplayer_testing::MultiplayerFixture;

TEST_F(SessionMessagesTest, EachHandlerHandlesAFramesShareOfTheOtherPeersMessages)
{
    struct Case
    {
        const char* name;
        std::uint32_t operationMessageId;
        std::size_t share;
        qsf::game::BitStream stream;
        std::string handledLine;
    };
    qsf::game::BitStream instruction;
    multiplayer::writeTriggerMessage(instruction, 77, 0, {5}, 6);
    qsf::game::BitStream logLine;
    multiplayer::writeLogMessage(logLine, "a line", 1);
    const Case cases[] = {
        {"trigger instruction", 48, multiplayer::ScriptHandler::MAX_HANDLED_PER_FRAME, instruction,
         "Recieved Bitstream with length" + std::to_string(instruction.getBitLength())},
        {"multiplayer log line", 140, multiplayer::MP_LOG_Handler::MAX_HANDLED_PER_FRAME, logLine,
         "Recieved MP_LOG Bitstream with length" + std::to_string(logLine.getBitLength())},
    };
    for (const Case& testCase : cases)
    {
        SCOPED_TRACE(testCase.name);
        joinAs(1);
        log().clear();
        for (std::size_t sent = 0; sent < testCase.share + 1; ++sent)
        {
            EXPECT_TRUE(network().receiveOperationMessage(
                testCase.operationMessageId, testCase.stream.getBytes(), testCase.stream.getBitLength()));
        }
        EXPECT_EQ(countLogLines(testCase.handledLine), testCase.share);
        tick(em5::Jobs::REALTIME_GUI_DEBUG, qsf::Time::fromMilliseconds(33));
        EXPECT_EQ(countLogLines(testCase.handledLine), testCase.share + 1);
    }
}

} // namespace
