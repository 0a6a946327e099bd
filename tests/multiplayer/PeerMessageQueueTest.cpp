#include "multiplayer/MultiplayerFixture.h"

#include "multiplayer/LogMessage.h"
#include "multiplayer/PeerMessageQueue.h"
#include "multiplayer/ScriptHandler.h"
#include "multiplayer/ScriptMessage.h"
#include "scenario/runtime/EffectWeights.h"
#include "scenario/runtime/UpdateBudget.h"
#include "scenario/runtime/UpdateStart.h"

#include "em5/application/ZavudavorEda.h"
#include "em5/job/Jobs.h"
#include "qsf/Qsf.h"

#include <numeric>

// However many messages the other peer sends, each may run a trigger's effects: they are
// handled in order within the update's budget, what it leaves (the rest of a message too) waits
// for the queue's turn in the next updates, and a peer that sends more than may wait is refused
// rather than have a message dropped.
namespace
{

using multiplayer::PeerMessageQueue;
using script::UpdateBudget;
using Numbers = std::vector<std::uint32_t>;

Numbers range(std::uint32_t first, std::size_t count)
{
    Numbers numbers(count);
    std::iota(numbers.begin(), numbers.end(), first);
    return numbers;
}

void spendEffectRuns(std::uint32_t runs)
{
    for (std::uint32_t run = 0; run < runs; ++run)
    {
        UpdateBudget::get().takeEffectRun("Spent");
    }
}

// The next update: the budget starts afresh, then what waits takes its turn.
void nextUpdate()
{
    qsf::Qsf::instance()->getJobManager().tick(em5::Jobs::REALTIME_GUI_DEBUG,
                                               qsf::Time::fromMilliseconds(33));
}

class PeerMessageQueueTest : public host::testing::HostFixture
{
protected:
    PeerMessageQueueTest()
    {
        updates.start();
        UpdateBudget::get().startUpdate();
    }
    ~PeerMessageQueueTest() override { updates.stop(); }

    // A message of that many bytes that begins with its number.
    bool send(std::uint32_t number, std::size_t bytes = 4)
    {
        std::vector<std::uint8_t> content(bytes);
        for (std::size_t at = 0; at < 4; ++at)
        {
            content[at] = static_cast<std::uint8_t>(number >> (8 * at));
        }
        return queue.receive(qsf::game::BitStream(content, bytes * 8));
    }

    script::UpdateStart updates;
    Numbers handled;
    // The effect runs each message's handling spends.
    std::uint32_t runsPerMessage = 1;
    PeerMessageQueue queue{"Test", [](const qsf::game::BitStream&) { return true; },
                           [this](const qsf::game::BitStream& stream)
                           {
                               std::uint32_t number = 0;
                               stream.read(number, 32);
                               handled.push_back(number);
                               spendEffectRuns(runsPerMessage);
                               return true;
                           }};
};

TEST_F(PeerMessageQueueTest, ABurstBeyondTheUpdatesBudgetArrivesWholeInOrderOverTheNextUpdates)
{
    struct Case
    {
        const char* name;
        std::uint32_t runsPerMessage;
        // Handled in the update the burst arrives in, and in each after.
        std::size_t perUpdate;
    };
    const Case cases[] = {
        {"within the budget", 1, 250},
        {"a hundred a update", UpdateBudget::MAX_EFFECT_RUNS / 100, 100},
        {"each spends a whole update", UpdateBudget::MAX_EFFECT_RUNS, 1},
    };
    for (const Case& testCase : cases)
    {
        SCOPED_TRACE(testCase.name);
        nextUpdate();
        handled.clear();
        runsPerMessage = testCase.runsPerMessage;
        for (std::uint32_t number = 0; number < 250; ++number)
        {
            EXPECT_TRUE(send(number));
        }
        EXPECT_EQ(handled, range(0, testCase.perUpdate));

        // A message that comes while others wait goes behind them, even before their turn in an
        // update whose budget is whole.
        UpdateBudget::get().startUpdate();
        EXPECT_TRUE(send(250));
        while (queue.getWaitingCount() > 0)
        {
            nextUpdate();
        }
        EXPECT_EQ(handled, range(0, 251));
    }
    // Only a burst of whole updates waits long (251 updates of 33 ms), and is told so twice.
    EXPECT_EQ(logTexts(),
              (std::vector<std::string>{
                  "The other peer's messages to Test have waited more than a second for their turn in "
                  "the scripts' updates; they go on as each update's budget allows",
                  "The other peer's messages to Test have caught up after waiting 8.25 s for their turn"}));
}

// A message whose handling the budget cuts goes on first in the next update, and those that come
// meanwhile wait behind it.
TEST_F(PeerMessageQueueTest, AMessageCutMidwayGoesOnFirstAndLaterOnesWaitBehindIt)
{
    constexpr std::uint32_t RUNS = 60000;
    Numbers finished;
    // Takes what is left of its runs, one at a time, as an effect loop does.
    const auto runFor = [&finished](std::uint32_t number, std::uint32_t& left)
    {
        while (left > 0 && UpdateBudget::get().takeEffectRun("Spent"))
        {
            --left;
        }
        if (left == 0)
        {
            finished.push_back(number);
        }
        return left == 0;
    };
    PeerMessageQueue resumable{"Test", [](const qsf::game::BitStream&) { return true; },
                               PeerMessageQueue::ResumableHandle(
                                   [&runFor](const qsf::game::BitStream& stream, PeerMessageQueue::Rest& rest)
                                   {
                                       std::uint32_t number = 0;
                                       stream.read(number, 32);
                                       std::uint32_t left = RUNS;
                                       if (!runFor(number, left))
                                       {
                                           rest = [&runFor, number, left]() mutable
                                           { return runFor(number, left); };
                                       }
                                       return true;
                                   })};
    nextUpdate();
    for (std::uint32_t number = 0; number < 4; ++number)
    {
        std::vector<std::uint8_t> content{static_cast<std::uint8_t>(number), 0, 0, 0};
        EXPECT_TRUE(resumable.receive(qsf::game::BitStream(content, 32)));
    }
    EXPECT_EQ(finished, (Numbers{0}));
    nextUpdate();
    EXPECT_EQ(finished, (Numbers{0, 1, 2}));
    nextUpdate();
    EXPECT_EQ(finished, (Numbers{0, 1, 2, 3}));
    EXPECT_FALSE(resumable.waitsForTurn());
}

TEST_F(PeerMessageQueueTest, MoreThanMayWaitIsRefusedFromThenOnWithOneLine)
{
    spendEffectRuns(UpdateBudget::MAX_EFFECT_RUNS);
    constexpr std::size_t BYTES = 1 << 16;
    const std::size_t cost = BYTES + sizeof(qsf::game::BitStream);
    const std::size_t fit = PeerMessageQueue::MAX_WAITING_BYTES / cost;
    for (std::uint32_t number = 0; number < fit; ++number)
    {
        ASSERT_TRUE(send(number, BYTES));
    }
    EXPECT_TRUE(logTexts().empty());

    EXPECT_FALSE(send(9000, BYTES));
    EXPECT_EQ(logTextsAt(qsf::LOG_ERROR),
              std::vector<std::string>{
                  "Test: the other peer sends more than this peer can handle: " + std::to_string(fit * cost) +
                  " bytes of its messages wait, and " + std::to_string(cost) +
                  " more would pass the 67108864 that may; this message and every later one are refused"});
    // A later message would fit once the waiting are handled, but comes after one that is lost.
    nextUpdate();
    EXPECT_FALSE(send(9001));
    EXPECT_EQ(logTexts().size(), 1u);
    EXPECT_EQ(handled, range(0, fit));
}

using SessionMessagesTest = multiplayer_testing::MultiplayerFixture;

namespace
{
// A message of each handler of the session: its operation message, the line that tells it is handled,
// and the start of the warning for one that cannot be read.
struct HandlerCase
{
    const char* name;
    std::uint32_t operationMessageId;
    qsf::game::BitStream stream;
    std::string handledLine;
    std::string warning;
};

std::vector<HandlerCase> handlerCases()
{
    qsf::game::BitStream instruction;
    multiplayer::writeTriggerMessage(instruction, 77, 0, {5}, 6);
    qsf::game::BitStream logLine;
    multiplayer::writeLogMessage(logLine, "a line", 1);
    return {
        {"trigger instruction", 48, instruction,
         "Recieved Bitstream with length" + std::to_string(instruction.getBitLength()),
         "ScriptHandler dropped a message: "},
        {"multiplayer log line", 140, logLine,
         "Recieved MP_LOG Bitstream with length" + std::to_string(logLine.getBitLength()),
         "MP_LOG_Handler dropped a message: "},
    };
}
} // namespace

// The handlers of the session take their messages through such a queue: those of a trigger
// instruction and of a multiplayer log line alike.
TEST_F(SessionMessagesTest, EachHandlersMessagesWaitWhileTheUpdateIsSpent)
{
    for (const HandlerCase& testCase : handlerCases())
    {
        SCOPED_TRACE(testCase.name);
        joinAs(1);
        nextUpdate();
        log().clear();
        spendEffectRuns(UpdateBudget::MAX_EFFECT_RUNS);
        for (int sent = 0; sent < 1000; ++sent)
        {
            EXPECT_TRUE(network().receiveOperationMessage(
                testCase.operationMessageId, testCase.stream.getBytes(), testCase.stream.getBitLength()));
        }
        EXPECT_EQ(countLogLines(testCase.handledLine), 0u);
        nextUpdate();
        // Printed once in the update that handles them, and counted when it ends.
        EXPECT_EQ(countLogLines(testCase.handledLine), 1u);
        nextUpdate();
        EXPECT_EQ(timesLogged(testCase.handledLine), 1000u);
    }
}

// A script's burst, such as six thousand trigger activations from the host in one frame, is
// handled in the frame it arrives in.
TEST_F(SessionMessagesTest, AHostsBurstOfActivationsArrivesWhole)
{
    runScript("InitNewTrigger(\"T\", false, false);\n{\n  InitConditions();\n    Always();\n}\n");
    const std::uint32_t hash = trigger(0, 0).globalHash;
    joinAs(0);
    auto& handler = dynamic_cast<multiplayer::ScriptHandler&>(
        *em5::multiplayer::OperationMessageHandlerManager::getHandlerById(
            multiplayer::ScriptHandler::OPERATION_MESSAGE_ID, false));
    for (std::uint64_t caller = 1; caller <= 6000; ++caller)
    {
        handler.SendTriggerToClients(hash, {caller}, 0, 0);
    }
    const auto sent = network().takeOutbox();
    joinAs(1);
    nextUpdate();
    log().clear();
    ASSERT_TRUE(deliver(sent));
    nextUpdate();
    // The last instruction's callers: every one before it was handled, in order. Its lines pass the
    // log's bound of an update, which says so; nothing else is told.
    EXPECT_EQ(trigger(0, 0).syncCallerIds, std::vector<std::uint64_t>{6000});
    EXPECT_TRUE(trigger(0, 0).active);
    const std::vector<std::string> told = warnings();
    ASSERT_EQ(told.size(), 1u);
    EXPECT_NE(told[0].find(" lines of this update not printed: one update of the scripts prints at most "),
              std::string::npos);
}

// Two hundred looped GUI-sync triggers of a client each send an instruction every frame; the
// host runs every one of them in that frame.
TEST_F(SessionMessagesTest, TwoHundredLoopedGuiSyncTriggersRunOnTheHostEveryFrame)
{
    std::string text;
    for (int index = 0; index < 200; ++index)
    {
        text += "InitNewTrigger(\"Sync" + std::to_string(index) +
                "\", true, true, MP_GUI_Sync);\n"
                "{\n"
                "  InitConditions();\n"
                "    GUISync_SetCallersAndTargetCondition(\"230\", \"231\");\n"
                "  InitEffects();\n"
                "    VariableModify(\"Runs\", \"+\", 1, \"Runs\");\n"
                "}\n";
    }
    script::ScenarioHandler& scenario = runScript(text);
    log().clear();
    for (int frame = 1; frame <= 3; ++frame)
    {
        joinAs(1);
        tickScripts();
        const auto sent = network().takeOutbox();
        ASSERT_EQ(sent.size(), 200u);
        joinAs(0);
        ASSERT_TRUE(deliver(sent));
        EXPECT_EQ(scenario.GetNumericValue("Runs"), 200.0f * frame);
    }
    EXPECT_TRUE(logTextsAt(qsf::LOG_WARNING).empty());
    EXPECT_TRUE(logTextsAt(qsf::LOG_ERROR).empty());
}

namespace
{
// A trigger of that many effects that count in N (or the variable named) and a hint last.
std::string countingTrigger(const std::string& name, const std::string& head, std::size_t effects,
                            const std::string& variable, const std::string& hint)
{
    std::string text =
        "InitNewTrigger(\"" + name + "\", " + head + ");\n{\n  InitConditions();\n  InitEffects();\n";
    for (std::size_t effect = 0; effect < effects; ++effect)
    {
        text += "    VariableModify(\"" + variable + "\", \"+\", 1, \"" + variable + "\");\n";
    }
    if (!hint.empty())
    {
        text += "    SendHint(\"" + hint + "\");\n";
    }
    return text + "}\n";
}

void receiveInstruction(em5::NetworkManager& network, std::uint32_t triggerHash)
{
    qsf::game::BitStream instruction;
    multiplayer::writeTriggerMessage(instruction, triggerHash, 1, {}, 0);
    EXPECT_TRUE(network.receiveOperationMessage(48, instruction.getBytes(), instruction.getBitLength()));
}

std::vector<std::string> shownHints()
{
    std::vector<std::string> texts;
    for (const auto& hint : em5::ZavudavorEda::getInstance()->getShownHints())
    {
        texts.push_back(hint.text);
    }
    return texts;
}
} // namespace

// A message that cannot be read is refused to the host, which ends the session, whether it comes while
// nothing waits or behind others that wait; those before it are still handled.
TEST_F(SessionMessagesTest, AMessageThatCannotBeReadIsRefusedAlsoBehindOthers)
{
    const std::vector<std::uint8_t> unreadable{1};
    for (const HandlerCase& testCase : handlerCases())
    {
        for (const bool behindOthers : {false, true})
        {
            SCOPED_TRACE(std::string(testCase.name) + (behindOthers ? ", behind others" : ", alone"));
            joinAs(1);
            nextUpdate();
            log().clear();
            if (behindOthers)
            {
                spendEffectRuns(UpdateBudget::MAX_EFFECT_RUNS);
                EXPECT_TRUE(network().receiveOperationMessage(
                    testCase.operationMessageId, testCase.stream.getBytes(), testCase.stream.getBitLength()));
            }
            EXPECT_FALSE(network().receiveOperationMessage(testCase.operationMessageId, unreadable, 3));
            EXPECT_EQ(network().getRefusedOperationMessage(),
                      std::optional<std::uint32_t>(testCase.operationMessageId));
            const std::vector<std::string> warned = warnings();
            ASSERT_EQ(warned.size(), 1u);
            EXPECT_EQ(warned[0].rfind(testCase.warning, 0), 0u) << warned[0];
            nextUpdate();
            EXPECT_EQ(countLogLines(testCase.handledLine), behindOthers ? 1u : 0u);
        }
    }
}

// The client's GUI-sync instructions of more effects than an update runs all run on the host, in
// order: the one the budget cuts goes on where it stopped in the next update.
TEST_F(SessionMessagesTest, AClientsInstructionsOfManyEffectsAllRunOnTheHostInOrder)
{
    std::string text;
    for (int number = 1; number <= 3; ++number)
    {
        text += countingTrigger("Sync" + std::to_string(number), "false, false, MP_GUI_Sync", 40000, "N",
                                std::to_string(number));
    }
    joinAs(0);
    script::ScenarioHandler& scenario = runScript(text);
    nextUpdate();
    for (std::size_t index = 0; index < 3; ++index)
    {
        receiveInstruction(network(), trigger(0, index).globalHash);
    }
    EXPECT_EQ(shownHints(), (std::vector<std::string>{"1", "2"}));
    // The two hints weigh what a hint costs.
    EXPECT_EQ(scenario.GetNumericValue("N"),
              static_cast<float>(UpdateBudget::MAX_EFFECT_RUNS - 2 * script::effectWeight("SendHint")));
    nextUpdate();
    EXPECT_EQ(shownHints(), (std::vector<std::string>{"1", "2", "3"}));
    EXPECT_EQ(scenario.GetNumericValue("N"), 120000.0f);
}

// A host-side trigger that spends every update does not starve the client's instructions: they
// wait for the next update and go first there, frame after frame.
TEST_F(SessionMessagesTest, TheHostRunsAClientsInstructionsBesideItsOwnSpender)
{
    joinAs(0);
    script::ScenarioHandler& scenario =
        runScript(countingTrigger("Spender", "true, true", UpdateBudget::MAX_EFFECT_RUNS, "S", "") +
                  countingTrigger("Sync", "false, false, MP_GUI_Sync", 1, "R", ""));
    const std::uint32_t sync = trigger(0, 1).globalHash;
    log().clear();
    for (int frame = 1; frame <= 4; ++frame)
    {
        tickScripts();
        EXPECT_EQ(scenario.GetNumericValue("R"), 10.0f * static_cast<float>(frame - 1));
        for (int sent = 0; sent < 10; ++sent)
        {
            receiveInstruction(network(), sync);
        }
    }
    EXPECT_EQ(scenario.GetNumericValue("S"), 4.0f * UpdateBudget::MAX_EFFECT_RUNS - 30);
    EXPECT_TRUE(warnings().empty());
}

// The host learns of a message the queue refuses: the session cannot go on with the two games alike.
TEST_F(SessionMessagesTest, AnInstructionThatCannotWaitIsRefusedToTheHost)
{
    joinAs(0);
    log().clear();
    spendEffectRuns(UpdateBudget::MAX_EFFECT_RUNS);
    qsf::game::BitStream instruction;
    multiplayer::writeTriggerMessage(instruction, 77, 1, std::vector<std::uint64_t>(255, 9), 6);
    bool taken = true;
    std::size_t sent = 0;
    while (taken && sent <= PeerMessageQueue::MAX_WAITING_BYTES / (instruction.getBitLength() / 8))
    {
        taken = network().receiveOperationMessage(48, instruction.getBytes(), instruction.getBitLength());
        ++sent;
    }
    EXPECT_FALSE(taken);
    EXPECT_EQ(network().getRefusedOperationMessage(), std::optional<std::uint32_t>(48));
    const std::vector<std::string> errors = logTextsAt(qsf::LOG_ERROR);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].rfind("ScriptHandler: the other peer sends more than this peer can handle: ", 0), 0u);
    EXPECT_TRUE(warnings().empty());
}

} // namespace
