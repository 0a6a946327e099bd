/*
 * Exercises the multiplayer script messages end to end on the fixture's simulated network. Each
 * test runs scripts, picks a side with joinAs (player 0 acts as host, others as clients), takes
 * the outbox on one side and delivers it on the other, then checks trigger state, script
 * variables, emitted messages and the log. Every message travels under operation id 48, the id
 * under which the handler manager holds the ScriptHandler. The tests cover client GUI-sync
 * triggers run on the host, host activation of client triggers, command-used notices and their
 * cap, refusal of malformed streams with a reason, cutting of caller lists to 255 with
 * deduplicated warnings, and senders called on the wrong side.
 */
#include "multiplayer/MultiplayerFixture.h"

#include "multiplayer/ScriptHandler.h"
#include "multiplayer/ScriptMessage.h"
#include "scenario/condition/ScenarioMessageReciever.h"
#include "scenario/runtime/MapScript.h"
#include "scenario/runtime/MapScriptManager.h"
#include "scenario/runtime/UpdateBudget.h"

#include "qsf/base/StringHash.h"

namespace
{

using multiplayer_testing::MultiplayerFixture;
using Sent = std::vector<em5::multiplayer::SentOperationMessage>;

// Every bit set; written where a message names no target, and stored into a trigger beforehand so
// that any other value afterwards can only have come from a message.
constexpr std::uint64_t NO_TARGET = 0xFFFFFFFFFFFFFFFFull;

class ScriptMessageTest : public MultiplayerFixture
{
protected:
    multiplayer::ScriptHandler& scriptHandler()
    {
        // A reference dynamic_cast throws std::bad_cast when the handler under id 48 is not a
        // ScriptHandler, so a wrong registration fails the test at once.
        return dynamic_cast<multiplayer::ScriptHandler&>(
            *em5::multiplayer::OperationMessageHandlerManager::getHandlerById(48, false));
    }
};

// A client's order, written by the GUI-sync condition and read back by the effect.
const std::string ORDER_SCRIPT =
    "InitNewTrigger(\"Order\", true, false, MP_GUI_Sync);\n"
    "{\n"
    "  InitConditions();\n"
    "    GUISync_SetCallersAndTargetCondition(\"11 12 11\", \"13\");\n"
    "  InitEffects();\n"
    "    GUISync_ReadCallersAndTargetEffect(\"Callers\", \"Target\", \"Player\");\n"
    "}\n";

TEST_F(ScriptMessageTest, ClientGuiSyncTriggerRunsOnTheHostWithItsCallersAndTarget)
{
    // Creates on the host the entity that the condition below names as target.
    host().getMainMap().createEntityWithId(13);
    script::ScenarioHandler& scenario = runScript(ORDER_SCRIPT);
    joinAs(2);
    // On the client the GUI-sync condition only sends; the caller string "11 12 11" holds a
    // duplicate that is kept in the message.
    tickScripts();
    // The client does not run the effects itself.
    EXPECT_TRUE(entityList(scenario, "Callers").empty());
    const Sent sent = network().takeOutbox();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].operationMessageId, 48u);

    joinAs(0);
    script::Trigger& order = trigger(0, 0);
    // Clears the host's copy of the trigger so the callers and target checked after delivery can
    // only come from the message.
    order.syncCallerIds.clear();
    order.syncTargetId = NO_TARGET;
    log().clear();
    ASSERT_TRUE(deliver(sent));

    // The effect's list holds 11 and 12 once each, while syncCallerIds below keeps all three ids
    // including the repeated 11.
    EXPECT_EQ(entityList(scenario, "Callers"), (std::vector<std::uint64_t>{11, 12}));
    EXPECT_EQ(entityList(scenario, "Target"), std::vector<std::uint64_t>{13});
    EXPECT_EQ(scenario.GetNumericValue("Player"), 2.0f);
    EXPECT_EQ(order.syncCallerIds, (std::vector<std::uint64_t>{11, 12, 11}));
    // The host runs the effects of a trigger that is no longer active, and leaves it so.
    EXPECT_FALSE(order.active);
    const std::string hash = std::to_string(order.globalHash);
    EXPECT_EQ(logTexts().at(0), "Recieved Bitstream with length" + std::to_string(sent[0].bitLength));
    EXPECT_EQ(logTexts().at(1), "Message Triggerhash " + hash + " Player 2Target: 13 was send from Client");
    EXPECT_EQ(countLogLines("MultiplayerSync found the trigger with the hash: " + hash), 1u);
    // The second line of the same caller is counted, and told when the update ends.
    EXPECT_EQ(countLogLines("Caller 11"), 1u);
    script::UpdateBudget::get().startUpdate();
    EXPECT_EQ(timesLogged("Caller 11"), 2u);
}

// Scripts read under one global name base share the global hash of a trigger name.
TEST_F(ScriptMessageTest, AnInstructionReachesEveryTriggerOfItsHashInEveryScript)
{
    // Script 0 holds Order, Other, Order as triggers 0, 1, 2; script 1 holds Other, Order as 0, 1;
    // script 2 is read from another path and holds one Order.
    const std::string orderTwiceAndOther = ORDER_SCRIPT +
                                           "InitNewTrigger(\"Other\", false, false, MP_GUI_Sync);\n"
                                           "{\n"
                                           "}\n" +
                                           ORDER_SCRIPT;
    script::ScenarioHandler& first = runScript(orderTwiceAndOther);
    script::ScenarioHandler& second = runScript("InitNewTrigger(\"Other\", false, false);\n"
                                                "{\n"
                                                "}\n" +
                                                ORDER_SCRIPT);
    runScript(ORDER_SCRIPT, "Mod/elsewhere.txt");
    for (const script::MapScript* record : script::gMapScriptManager->mapScripts)
    {
        for (script::Trigger& each : record->script->triggers)
        {
            // Seeds every trigger with callers {1}, target 2 and player 0, so a trigger the
            // message missed still shows exactly these values.
            each.syncCallerIds = {1};
            each.syncTargetId = 2;
            each.syncPlayerIndex = 0;
        }
    }
    const std::uint32_t hash = trigger(0, 0).globalHash;
    struct Side
    {
        const char* name;
        std::uint32_t player;
        std::uint8_t sentPlayer;
    };
    // Host then client, each sending a different player index (3, then 4), so the second pass must
    // overwrite what the first one stored.
    for (const Side side : {Side{"on the host", 0, 3}, Side{"on a client", 1, 4}})
    {
        SCOPED_TRACE(side.name);
        joinAs(side.player);
        qsf::game::BitStream stream;
        const std::vector<std::uint64_t> callers = {31, 32};
        multiplayer::writeTriggerMessage(stream, hash, side.sentPlayer, callers, 33);
        ASSERT_TRUE(network().receiveOperationMessage(48, stream.getBytes(), stream.getBitLength()));

        struct Expected
        {
            std::size_t script;
            std::size_t trigger;
            bool instructed;
        };
        // Only the Order triggers of the first two scripts (0/0, 0/2, 1/1) take the message; the
        // Other triggers and the Order of the script from the other path keep the seeded values.
        const Expected expectations[] = {{0, 0, true},  {0, 1, false}, {0, 2, true},
                                         {1, 0, false}, {1, 1, true},  {2, 0, false}};
        for (const Expected& expected : expectations)
        {
            SCOPED_TRACE(std::to_string(expected.script) + "/" + std::to_string(expected.trigger));
            const script::Trigger& stored = trigger(expected.script, expected.trigger);
            EXPECT_EQ(stored.syncCallerIds, expected.instructed ? callers : std::vector<std::uint64_t>{1});
            EXPECT_EQ(stored.syncTargetId, expected.instructed ? 33u : 2u);
            EXPECT_EQ(stored.syncPlayerIndex, expected.instructed ? side.sentPlayer : 0u);
        }
    }
    // Only the first trigger of the hash ran its effects on the host.
    EXPECT_EQ(entityList(first, "Callers"), (std::vector<std::uint64_t>{31, 32}));
    EXPECT_TRUE(entityList(second, "Callers").empty());
}

TEST_F(ScriptMessageTest, HostActivatesATriggerOnTheClientsWithCallersTargetAndPlayer)
{
    // Alarm fires on the host and activates Bell on the clients with callers "21 22", target "23
    // 24" and player 3.
    script::ScenarioHandler& scenario =
        runScript("InitNewTrigger(\"Alarm\", true, false);\n"
                  "{\n"
                  "  InitConditions();\n"
                  "    Always();\n"
                  "  InitEffects();\n"
                  "    ActivateTriggerOnClientSide(\"Bell\", \"21 22\", \"23 24\", 3);\n"
                  "}\n"
                  "InitNewTrigger(\"Bell\", false, false, MP_Run_Independend);\n"
                  "{\n"
                  "  InitConditions();\n"
                  "    Always();\n"
                  "  InitEffects();\n"
                  "    GUISync_ReadCallersAndTargetEffect(\"Callers\", \"Target\", \"Player\");\n"
                  "}\n");
    joinAs(0);
    tickScripts();
    const Sent sent = network().takeOutbox();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].clientId, em5::multiplayer::server::Host::ALL_CLIENTS);
    // The host only sends; its own Bell stays inactive.
    EXPECT_FALSE(trigger(0, 1).active);

    joinAs(1);
    ASSERT_TRUE(deliver(sent));
    // Delivery only activates Bell on the client; its effects run on the following tick.
    EXPECT_TRUE(trigger(0, 1).active);
    EXPECT_EQ(countLogLines("1- 3"), 1u);
    tickScripts();

    EXPECT_EQ(entityList(scenario, "Callers"), (std::vector<std::uint64_t>{21, 22}));
    // Only the first id of the target string "23 24" reaches the Target list.
    EXPECT_EQ(entityList(scenario, "Target"), std::vector<std::uint64_t>{23});
    EXPECT_EQ(scenario.GetNumericValue("Player"), 3.0f);
}

TEST_F(ScriptMessageTest, AClientsTriggerThatStopsItsScriptOnTheHostRunsNothingMoreOfIt)
{
    runScript("InitNewTrigger(\"Later\", true, true);\n"
              "{\n"
              "  InitConditions();\n"
              "    Always();\n"
              "  InitEffects();\n"
              "    DoLogEntry(\"INFO\", \"another script runs\");\n"
              "}\n");
    // The Quit trigger stops its own script (scriptFile(1), the second one run) in the middle of
    // its effects.
    runScript("InitNewTrigger(\"Quit\", true, false, MP_GUI_Sync);\n"
              "{\n"
              "  InitConditions();\n"
              "    Always();\n"
              "  InitEffects();\n"
              "    DoLogEntry(\"INFO\", \"quitting\");\n"
              "    StopScenario(\"" +
              scriptFile(1).string() +
              "\");\n"
              "    DoLogEntry(\"INFO\", \"after the stop\");\n"
              "    If();\n"
              "    Then();\n"
              "      DoLogEntry(\"INFO\", \"in the block\");\n"
              "    ThenEnd();\n"
              "}\n");
    joinAs(1);
    tickScripts();
    const Sent sent = network().takeOutbox();
    ASSERT_EQ(sent.size(), 1u);

    joinAs(0);
    // Cleared so the counts below cover only what the host does after delivery.
    log().clear();
    ASSERT_TRUE(deliver(sent));
    EXPECT_EQ(countLogLines("quitting"), 1u);
    // Nothing after StopScenario runs, neither a plain effect nor one inside an If/Then block.
    EXPECT_EQ(countLogLines("after the stop"), 0u);
    EXPECT_EQ(countLogLines("in the block"), 0u);
    // The stopped script is removed from the manager; only the first script remains.
    ASSERT_EQ(script::gMapScriptManager->mapScripts.size(), 1u);
    EXPECT_EQ(script::gMapScriptManager->mapScripts[0]->fullPath, scriptFile(0).string());

    // A later tick still runs the remaining script and does not run the stopped trigger again.
    tickScripts();
    EXPECT_EQ(countLogLines("another script runs"), 1u);
    EXPECT_EQ(countLogLines("quitting"), 1u);
}

TEST_F(ScriptMessageTest, CommandUsedOnAClientEmitsTheCommandMessage)
{
    joinAs(0);
    // Host names the hash of "Extinguish" as used by client 2; the message is addressed to that
    // client alone.
    scriptHandler().SendCommandUsedToClient(qsf::StringHash("Extinguish").getHash(), 2);
    const Sent sent = network().takeOutbox();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].clientId, 2u);

    joinAs(2);
    ASSERT_TRUE(deliver(sent));
    const auto& emitted = host().getMessageSystem().getEmittedMessages();
    ASSERT_FALSE(emitted.empty());
    // The client emits a message with the command-used id and the command hash as its first
    // filter.
    EXPECT_EQ(emitted.back().configuration.getMessageId(),
              qsf::StringHash(script::ScenarioMessageReciever::COMMAND_USED_MESSAGE).getHash());
    EXPECT_EQ(emitted.back().configuration.getFilters().at(0), qsf::StringHash("Extinguish").getHash());
}

// The host may name any command as used, and one that no condition asks about stays: the client
// keeps a bounded number, dropping the use of another with one warning until one is asked about.
TEST_F(ScriptMessageTest, UsedCommandsNobodyAskedAboutHaveACap)
{
    // Creates the global reciever that the client fills when a command-used message arrives.
    script::ScenarioMessageReciever::CreateInstance();
    script::ScenarioMessageReciever& reciever = *script::gScenarioMessageReciever;
    const auto hash = [](const std::string& name) { return qsf::StringHash(name).getHash(); };
    const auto command = [](std::size_t index) { return "Command" + std::to_string(index); };
    const auto sendUses = [&](const std::vector<std::string>& names)
    {
        joinAs(0);
        for (const std::string& name : names)
        {
            scriptHandler().SendCommandUsedToClient(hash(name), 1);
        }
        const Sent sent = network().takeOutbox();
        joinAs(1);
        ASSERT_TRUE(deliver(sent));
    };
    std::vector<std::string> names;
    // Fills the reciever to its cap with distinct command names (1024 according to the expected
    // warning).
    for (std::size_t index = 0; index < script::ScenarioMessageReciever::MAX_USED_COMMANDS; ++index)
    {
        names.push_back(command(index));
    }
    // One more use of a command kept takes no room.
    names.insert(names.end(), {"Extinguish", "Rescue", command(7)});
    log().clear();
    sendUses(names);
    EXPECT_EQ(warnings(),
              std::vector<std::string>{"ScenarioMessageReciever: dropped the use of command hash " +
                                       std::to_string(hash("Extinguish")) +
                                       ": 1024 used commands already wait, the most kept"});
    EXPECT_FALSE(reciever.ConsumeCommandUsed("Extinguish"));
    EXPECT_FALSE(reciever.ConsumeCommandUsed("Rescue"));

    // Consuming Command7 frees one slot.
    EXPECT_TRUE(reciever.ConsumeCommandUsed(command(7)));
    log().clear();
    // Extinguish now takes the freed slot, and Rescue, dropped again, brings a fresh warning
    // because room had opened in between.
    sendUses({"Extinguish", "Rescue"});
    EXPECT_TRUE(reciever.ConsumeCommandUsed("Extinguish"));
    EXPECT_EQ(warnings(),
              std::vector<std::string>{"ScenarioMessageReciever: dropped the use of command hash " +
                                       std::to_string(hash("Rescue")) +
                                       ": 1024 used commands already wait, the most kept"});
    // Commands kept from the first batch are still there.
    EXPECT_TRUE(reciever.ConsumeCommandUsed(command(0)));
}

TEST_F(ScriptMessageTest, HostRunsOnlyGuiSyncTriggersForAClient)
{
    // Payday is made without MP_GUI_Sync, so the host must not run it for a client.
    script::ScenarioHandler& scenario = runScript("InitNewTrigger(\"Payday\", false, false);\n"
                                                  "{\n"
                                                  "  InitConditions();\n"
                                                  "    Always();\n"
                                                  "  InitEffects();\n"
                                                  "    SetVariable(\"Money\", 1000);\n"
                                                  "}\n");
    joinAs(0);
    qsf::game::BitStream stream;
    multiplayer::writeTriggerMessage(stream, trigger(0, 0).globalHash, 1, {}, NO_TARGET);

    // The message is accepted as well formed, yet the trigger's effect does not run and one
    // warning is logged.
    EXPECT_TRUE(network().receiveOperationMessage(48, stream.getBytes(), stream.getBitLength()));
    EXPECT_EQ(scenario.GetNumericValue("Money"), 0.0f);
    EXPECT_EQ(warnings().size(), 1u);
}

TEST_F(ScriptMessageTest, UnknownHashIsLoggedAndChangesNothing)
{
    joinAs(1);
    qsf::game::BitStream stream;
    multiplayer::writeTriggerMessage(stream, 77, 0, {5}, 6);
    // An unknown hash is no malformed message: receive still succeeds and only the miss is logged.
    EXPECT_TRUE(network().receiveOperationMessage(48, stream.getBytes(), stream.getBitLength()));
    EXPECT_EQ(countLogLines("MultiplayerSync cant find the trigger with the hash : 77"), 1u);
}

TEST_F(ScriptMessageTest, MalformedMessagesAreRefusedWithTheReason)
{
    runScript(ORDER_SCRIPT);
    joinAs(0);
    const std::uint32_t hash = trigger(0, 0).globalHash;
    qsf::game::BitStream valid;
    multiplayer::writeTriggerMessage(valid, hash, 1, {7, 8}, 9);

    // Each hand-built stream follows the layout seen in these cases: a leading flag bit, a 32-bit
    // hash, an 8-bit player, an 8-bit caller count, then 64-bit ids for the callers and the
    // target.
    struct Case
    {
        const char* name;
        qsf::game::BitStream stream;
        std::string reason;
    };
    std::vector<Case> cases;
    cases.push_back({"empty", qsf::game::BitStream(), "the message is empty"});
    {
        qsf::game::BitStream cut;
        cut.write(true);
        // Only 20 of the 32 hash bits are present.
        cut.write(hash, 20);
        cases.push_back({"cut hash", cut, "the hash is cut off"});
    }
    {
        qsf::game::BitStream noCount;
        noCount.write(true);
        noCount.write(hash, 32);
        noCount.write(1u, 8);
        cases.push_back({"no count", noCount, "the player or the caller count is cut off"});
    }
    {
        // Three callers announced, two and the target present.
        qsf::game::BitStream inconsistent;
        inconsistent.write(true);
        inconsistent.write(hash, 32);
        inconsistent.write(1u, 8);
        inconsistent.write(3u, 8);
        // Three callers plus a target need 4 × 64 = 256 bits, but only 3 × 64 = 192 follow the
        // count.
        for (std::uint64_t id : {7u, 8u, 9u})
        {
            inconsistent.write(id, 64);
        }
        cases.push_back(
            {"count beyond the bytes", inconsistent, "it announces 3 callers and a target in 192 bits"});
    }
    {
        qsf::game::BitStream longer = valid;
        // Even zero bits after a complete message cause it to be refused.
        longer.write(0u, 5);
        cases.push_back({"oversized", longer, "5 bits follow the message"});
    }
    {
        qsf::game::BitStream command;
        multiplayer::writeCommandUsedMessage(command, 4);
        command.write(1u, 1);
        cases.push_back({"command with a tail", command, "1 bits follow the message"});
    }

    for (const Case& testCase : cases)
    {
        SCOPED_TRACE(testCase.name);
        log().clear();
        EXPECT_FALSE(network().receiveOperationMessage(48, testCase.stream.getBytes(),
                                                       testCase.stream.getBitLength()));
        EXPECT_EQ(warnings(),
                  std::vector<std::string>{"ScriptHandler dropped a message: " + testCase.reason});
        // The network records 48 as the refused operation, and the trigger keeps its empty
        // callers, so a refused message changes nothing.
        EXPECT_EQ(network().getRefusedOperationMessage(), std::optional<std::uint32_t>(48));
        EXPECT_TRUE(trigger(0, 0).syncCallerIds.empty());
    }

    // Bytes shorter than the bit length they come with never reach the handler.
    log().clear();
    // One byte carries 8 bits but 9 are announced; the network layer refuses this itself, with its
    // own warning, before the handler sees it.
    EXPECT_FALSE(network().receiveOperationMessage(48, {0xFF}, 9));
    EXPECT_EQ(warnings(),
              std::vector<std::string>{"Dropped operation message 48: 9 bits announced, 8 received"});
}

TEST_F(ScriptMessageTest, MoreThan255CallersAreCutSoTheCountMatches)
{
    joinAs(0);
    // Callers 1 to 300, so after the cut the last one sent must be 255, the first 255 kept in
    // order.
    std::vector<std::uint64_t> callers(300);
    for (std::size_t index = 0; index < callers.size(); ++index)
    {
        callers[index] = index + 1;
    }
    scriptHandler().SendTriggerToClients(5, callers, 99, 0);
    const Sent sent = network().takeOutbox();
    ASSERT_EQ(sent.size(), 1u);

    std::string error;
    // Decodes the sent bits with the same reader the receiver uses, so the count field and the ids
    // present must agree.
    const auto message =
        multiplayer::readScriptMessage(qsf::game::BitStream(sent[0].bytes, sent[0].bitLength), error);
    ASSERT_TRUE(message.has_value()) << error;
    EXPECT_EQ(message->callerIds.size(), 255u);
    EXPECT_EQ(message->callerIds.back(), 255u);
    EXPECT_EQ(message->targetId, 99u);
}

// A client holding a selection of more than 255 units sends it every frame.
TEST_F(ScriptMessageTest, AHeldSelectionIsWarnedOfOnceAcrossItsSends)
{
    std::string callers = "1";
    for (int id = 2; id <= 300; ++id)
    {
        callers += ' ';
        callers += std::to_string(id);
    }
    // A condition holding 300 callers sends on every tick that it holds.
    runScript("InitNewTrigger(\"Hold\", true, true, MP_GUI_Sync);\n"
              "{\n"
              "  InitConditions();\n"
              "    GUISync_SetCallersAndTargetCondition(\"" +
              callers +
              "\", \"\");\n"
              "}\n");
    joinAs(1);
    for (int frame = 0; frame < 5; ++frame)
    {
        tickScripts();
    }
    // Five ticks give five sends but only one warning.
    EXPECT_EQ(network().takeOutbox().size(), 5u);
    EXPECT_EQ(warnings(),
              std::vector<std::string>{"ScriptHandler: only the first 255 of 300 callers are sent"});
}

TEST_F(ScriptMessageTest, TheCutCallersWarningComesOncePerTriggerAndAgainWhenTheCountChanges)
{
    joinAs(0);
    struct Send
    {
        std::uint32_t triggerHash;
        std::size_t callerCount;
        bool warned;
    };
    // The warning comes when a trigger's list is cut for the first time or with a count different
    // from its last cut. Trigger 6 has its own memory (steps 3 and 9), and an uncut send of 255
    // makes the next cut of 2001 warn again (step 8).
    const Send sends[] = {
        {5, 2000, true}, {5, 2000, false}, {5, 2000, false}, {6, 2000, true}, {5, 2000, false},
        {5, 2001, true}, {5, 2001, false}, {5, 255, false},  {5, 2001, true}, {6, 2000, false},
    };
    for (std::size_t step = 0; step < std::size(sends); ++step)
    {
        const Send& send = sends[step];
        SCOPED_TRACE(step);
        log().clear();
        scriptHandler().SendTriggerToClients(send.triggerHash,
                                             std::vector<std::uint64_t>(send.callerCount, 7), NO_TARGET, 0);
        EXPECT_EQ(network().takeOutbox().size(), 1u);
        EXPECT_EQ(warnings(), send.warned ? std::vector<std::string>{"ScriptHandler: only the first 255 of " +
                                                                     std::to_string(send.callerCount) +
                                                                     " callers are sent"}
                                          : std::vector<std::string>{});
    }
}

TEST_F(ScriptMessageTest, SendersOnTheWrongSideSendNothing)
{
    struct Case
    {
        const char* name;
        std::uint32_t player;
        // Captureless lambdas convert to this plain function pointer.
        void (*send)(multiplayer::ScriptHandler&);
    };
    const Case cases[] = {
        {"to the clients from a client", 1,
         [](multiplayer::ScriptHandler& handler) { handler.SendTriggerToClients(1, {}, NO_TARGET, 0); }},
        {"command from a client", 1,
         [](multiplayer::ScriptHandler& handler) { handler.SendCommandUsedToClient(1, 2); }},
        {"to the host from the host", 0,
         [](multiplayer::ScriptHandler& handler) { handler.SendTriggerToHost(1, 0, {}, NO_TARGET); }},
    };
    for (const Case& testCase : cases)
    {
        SCOPED_TRACE(testCase.name);
        joinAs(testCase.player);
        log().clear();
        testCase.send(scriptHandler());
        // A sender called on the wrong side neither sends nor logs anything.
        EXPECT_TRUE(network().takeOutbox().empty());
        EXPECT_TRUE(logTexts().empty());
    }
}

} // namespace
