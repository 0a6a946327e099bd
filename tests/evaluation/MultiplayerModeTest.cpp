/*
 * Checks how the scenario handler treats triggers by their multiplayer mode, depending on whether
 * this peer is the host, a client or has no local player. A client leaves default host-side
 * triggers untouched and runs independent ones. On a client, a GUI-sync trigger is not run but
 * sent to the host as the script handler's operation message. The host runs it as player 0. Each
 * test sets the game mode and local player before starting the script, and registers a session
 * only where sending is checked.
 */
#include "evaluation/EvaluationFixture.h"

#include "multiplayer/ScriptHandler.h"
#include "scenario/runtime/ScenarioConditions.h"

#include "em5/game/Game.h"
#include "em5/network/NetworkManager.h"

namespace
{

// A game in which this peer has the given player index (0 is the host).
class MultiplayerModeTest : public evaluation::EvaluationFixture
{
protected:
    void joinGameAs(std::uint32_t playerIndex)
    {
        // The game mode alone does not make this a multiplayer peer: the last test runs without a
        // local player and behaves like single play.
        host().setMode(qsf::HostMode::GAME);
        em5::Game::getInstance()->getPlayerManager()->setLocalPlayer(playerIndex);
    }

    // A session whose operation message 48 has the script handler.
    void startSession(bool asHost)
    {
        network = std::make_unique<em5::NetworkManager>();
        // Without a registered script handler, a client's GUI-sync firing can't be sent and is
        // logged instead, as the third test shows.
        network->startSession(asHost).getOperationMessageHandlerManager().registerHandler(
            multiplayer::ScriptHandler::OPERATION_MESSAGE_ID, *new multiplayer::ScriptHandler());
    }

    // Kept by the test so the client's outbox can be read after the tick.
    std::unique_ptr<em5::NetworkManager> network;
};

TEST_F(MultiplayerModeTest, ClientSkipsHostSideTriggersAndRunsIndependentOnes)
{
    joinGameAs(2);
    script::Trigger& hostSide = addTrigger("HostSide", {"T"}, {"Mark"});
    // Preset to 7 so an unchanged count shows the client never evaluated this trigger.
    hostSide.trueConditionCount = 7;
    script::Trigger& independent = addTrigger("Independent", {"T"}, {"Mark"});
    independent.multiplayerMode = script::MP_Run_Independend;
    start();
    tickScript();

    EXPECT_EQ(effectSet.ran.size(), 1u);
    EXPECT_EQ(trigger(0).trueConditionCount, 7u);
    // The host-side trigger stays active; the independent one fired and, not being looped, went
    // inactive.
    EXPECT_TRUE(trigger(0).active);
    EXPECT_FALSE(trigger(1).active);
}

TEST_F(MultiplayerModeTest, GuiSyncTriggerOnAClientIsSentToTheHostInsteadOfRunning)
{
    joinGameAs(3);
    startSession(false);
    script::Trigger& synced = addTrigger("Synced", {"T"}, {"Mark"});
    synced.multiplayerMode = script::MP_GUI_Sync;
    // The GUI-sync condition writes this tick's callers and target into the stored
    // trigger while it is evaluated; they are what the client sends.
    conditionSet.answers["Sync"] = 1;
    // Runs while the trigger is evaluated and writes two callers and a target into the stored
    // trigger, which is what the client must send.
    conditionSet.whenChecked["Sync"] = [&]
    {
        trigger(0).syncCallerIds = {11, 12};
        trigger(0).syncTargetId = 99;
    };
    synced.conditions.push_back(script::ScenarioConditions::CreateCondition({"Sync"}));
    // Both "T" and "Sync" must hold, so the hook is certain to run before firing.
    synced.requiredConditionCount = 2;
    // Captured before the run so it can be compared with the hash read back from the message.
    const std::uint32_t hash = synced.globalHash;
    start();
    tickScript();

    EXPECT_TRUE(effectSet.ran.empty());
    EXPECT_FALSE(trigger(0).active);
    // The firing is still stamped with the tick's time, the default 100 ms step, and the trigger
    // goes inactive as if it had run.
    EXPECT_EQ(trigger(0).lastFiredTime, qsf::Time::fromMilliseconds(100));
    const auto& outbox = network->getMultiplayerClient()->getOutbox();
    ASSERT_EQ(outbox.size(), 1u);
    EXPECT_EQ(outbox[0].operationMessageId, 48u);

    // Fields are read in the order they were written: a trigger flag, a 32-bit hash, an 8-bit
    // player, an 8-bit caller count, 64 bits per caller, then a 64-bit target.
    const qsf::game::BitStream sent(outbox[0].bytes, outbox[0].bitLength);
    bool isTrigger = false;
    std::uint32_t sentHash = 0;
    std::uint8_t player = 0;
    std::uint8_t callerCount = 0;
    std::uint64_t first = 0;
    std::uint64_t second = 0;
    std::uint64_t target = 0;
    ASSERT_TRUE(sent.read(isTrigger) && sent.read(sentHash, 32) && sent.read(player, 8) &&
                sent.read(callerCount, 8) && sent.read(first, 64) && sent.read(second, 64) &&
                sent.read(target, 64));
    EXPECT_TRUE(isTrigger);
    EXPECT_EQ(sentHash, hash);
    EXPECT_EQ(player, 3u);
    EXPECT_EQ(callerCount, 2u);
    EXPECT_EQ(first, 11u);
    EXPECT_EQ(second, 12u);
    EXPECT_EQ(target, 99u);
    // With two callers this is 1 + 32 + 8 + 8 + 3 × 64 = 241 bits.
    EXPECT_EQ(outbox[0].bitLength, 1u + 32 + 8 + 8 + 64 * 3);
}

TEST_F(MultiplayerModeTest, GuiSyncWithoutScriptHandlerIsLoggedAndStillCountsAsFired)
{
    joinGameAs(1);
    script::Trigger& synced = addTrigger("Synced", {}, {"Mark"});
    synced.multiplayerMode = script::MP_GUI_Sync;
    start();
    tickScript();

    // No session was started, so there is no script handler to send through; the trigger still
    // goes inactive and its effect does not run.
    EXPECT_EQ(countLogLines("Cant send Instructions (GUISYNC)"), 1u);
    EXPECT_TRUE(effectSet.ran.empty());
    EXPECT_FALSE(trigger(0).active);
}

TEST_F(MultiplayerModeTest, HostRunsGuiSyncTriggersAsItsOwnPlayer)
{
    joinGameAs(0);
    std::uint32_t playerDuringEffect = 42;
    // Reads the sync player index while the effect runs, not after it.
    effectSet.actions["Probe"] = [&] { playerDuringEffect = trigger(0).syncPlayerIndex; };
    script::Trigger& synced = addTrigger("Synced", {}, {"Probe"});
    synced.multiplayerMode = script::MP_GUI_Sync;
    // Preset to 5 so that reading 0 shows the host put its own index in before running the
    // effects.
    synced.syncPlayerIndex = 5;
    start();
    tickScript();

    EXPECT_EQ(playerDuringEffect, 0u);
}

TEST_F(MultiplayerModeTest, GameWithoutLocalPlayerRunsLikeSinglePlay)
{
    host().setMode(qsf::HostMode::GAME);
    // The game mode is set, but there is no local player, so the default trigger runs here even
    // though a client would skip it.
    em5::Game::getInstance()->getPlayerManager()->removeLocalPlayer();
    addTrigger("HostSide", {}, {"Mark"});
    start();
    tickScript();
    EXPECT_EQ(effectSet.ran.size(), 1u);
}

} // namespace
