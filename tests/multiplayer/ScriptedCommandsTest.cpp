/*
 * Tests the scripted mouse-click dummy command and the toggle-layer command, using a fixture
 * derived from the multiplayer fixture that joins as player 0. Each test arms named commands in
 * the global map script manager, builds unit entities whose components carry a player id and a
 * list of scripted commands, and passes them to the command's checks or execute through a
 * one-caller context. Uses are observed in two places: the COMMAND_USED messages emitted locally,
 * read back by their first filter, and the outbox of messages sent to other players' clients.
 * Tests cover command choice, priority conversion, refusal rules, the busy check, reporting and
 * its cap.
 */
#include "multiplayer/MultiplayerFixture.h"

#include "command/MouseClickDummyCommand.h"
#include "command/ToggleLayerCommand.h"
#include "component/OpenHouseComponent.h"
#include "component/ScenarioCommandableComponent.h"
#include "scenario/condition/ScenarioMessageReciever.h"
#include "scenario/runtime/MapScriptManager.h"

#include "em5/action/MoveAction.h"
#include "em5/component/CommandableComponent.h"
#include "em5/game/Game.h"
#include "qsf/Qsf.h"
#include "qsf/base/StringHash.h"
#include "qsf/logic/ActionComponent.h"

#include <limits>
#include <string>
#include <vector>

namespace
{

class ScriptedCommandsTest : public multiplayer_testing::MultiplayerFixture
{
protected:
    // Joining as player 0 makes units of player 0 local, so their uses are emitted here, while
    // other players' uses go to the network outbox.
    ScriptedCommandsTest() { joinAs(0); }

    // A unit of that player with the scripted mouse-click commands it may use.
    qsf::Entity& unit(std::uint32_t player, std::vector<std::string> mouseClickCommands)
    {
        qsf::Entity& entity = host().getMainMap().createEntity();
        // The player id decides where execute reports a use: locally for player 0, or to that
        // player's client.
        entity.createComponent<em5::CommandableComponent>()->setPlayerId(player);
        entity.createComponent<script::ScenarioCommandableComponent>()->mouseClickCommands =
            std::move(mouseClickCommands);
        return entity;
    }

    // Lists and arms a scripted mouse-click command, as the script conditions do.
    static void arm(const std::string& name, float priority, const std::string& icon)
    {
        script::gMapScriptManager->SetMouseClickCommandState(name, priority, icon, true);
        script::gMapScriptManager->SetMouseClickCommandState(name, priority, icon, true);
    }

    // The evaluation reason keeps its default, so only tests that set it check the highlight case.
    static em5::CommandContext contextOf(qsf::Entity& caller, qsf::Entity* target = nullptr)
    {
        em5::CommandContext context;
        context.mCaller = &caller;
        context.mCallers = {&caller};
        context.mTargetEntity = target;
        return context;
    }

    // Messages accumulate over the whole test, so each call returns every COMMAND_USED filter
    // emitted so far, in emission order, not only the new ones.
    std::vector<std::uint32_t> commandUsedFilters() const
    {
        std::vector<std::uint32_t> filters;
        const std::uint32_t id =
            qsf::StringHash(script::ScenarioMessageReciever::COMMAND_USED_MESSAGE).getHash();
        for (const auto& message : qsf::Qsf::instance()->getMessageSystem().getEmittedMessages())
        {
            if (message.configuration.getMessageId() == id)
            {
                // The first filter carries the hash of the command name, as the test at execute
                // compares it with StringHash of the name.
                filters.push_back(static_cast<std::uint32_t>(message.configuration.getFilters().at(0)));
            }
        }
        return filters;
    }

    // Shared across calls within a test, so the command name chosen by one checkContext is still
    // visible until the next one replaces it.
    script::MouseClickDummyCommand dummy{nullptr};
};

// Saw and Drill both have priority 5 and beat Cut at 3; Saw was armed first, so it wins even
// though the unit lists Drill first. Idle, armed at 0, is never offered.
TEST_F(ScriptedCommandsTest, TheDummyOffersTheFirstCommandOfTheHighestPriorityTheUnitMayUse)
{
    arm("Cut", 3.0f, "icon_cut");
    arm("Saw", 5.0f, "icon_saw");
    arm("Drill", 5.0f, "icon_drill");
    arm("Idle", 0.0f, "icon_idle");
    struct Case
    {
        std::vector<std::string> unitCommands;
        bool offered;
        std::string command;
        std::uint32_t priority;
        std::string icon;
    };
    const Case cases[] = {
        {{"Cut"}, true, "Cut", 3, "icon_cut"},
        // Equal priorities: the earlier entry of the list wins.
        {{"Drill", "Saw", "Cut"}, true, "Saw", 5, "icon_saw"},
        {{"Idle"}, false, "", 0, ""},
        {{"Unknown"}, false, "", 0, ""},
        {{}, false, "", 0, ""},
    };
    for (const Case& c : cases)
    {
        // A fresh command per case, so no command name or priority carries over from the previous
        // case.
        script::MouseClickDummyCommand command(nullptr);
        qsf::Entity& caller = unit(0, c.unitCommands);
        EXPECT_EQ(command.checkContext(contextOf(caller)), c.offered) << c.command;
        EXPECT_EQ(command.commandName, c.command);
        EXPECT_EQ(command.getPriority(), c.priority);
        EXPECT_EQ(command.getIconSettings().mMouseIconName, c.icon);
    }
}

// Float priorities are truncated toward zero (4.9 becomes 4), values beyond the integer range and
// infinity become the uint32 maximum, and NaN or negative values leave the command unoffered with
// priority 0.
TEST_F(ScriptedCommandsTest, AnyPriorityAScriptGivesBecomesAnIntegerPriorityOrNone)
{
    constexpr std::uint32_t HIGHEST = std::numeric_limits<std::uint32_t>::max();
    struct Case
    {
        float priority;
        bool offered;
        std::uint32_t integer;
    };
    const Case cases[] = {
        {4.9f, true, 4},
        {1e30f, true, HIGHEST},
        {std::numeric_limits<float>::infinity(), true, HIGHEST},
        {std::numeric_limits<float>::quiet_NaN(), false, 0},
        {-1e30f, false, 0},
        {-3.0f, false, 0},
    };
    for (const Case& c : cases)
    {
        // Re-arming Cut replaces its previous priority, so each case sees only its own value.
        arm("Cut", c.priority, "icon_cut");
        script::MouseClickDummyCommand command(nullptr);
        EXPECT_EQ(command.checkContext(contextOf(unit(0, {"Cut"}))), c.offered) << c.priority;
        EXPECT_EQ(command.getPriority(), c.integer) << c.priority;
    }
}

// Refusals: the caller is its own target, the context is for highlighting, the entity lacks a
// CommandableComponent, or it lacks the scripted component.
TEST_F(ScriptedCommandsTest, TheDummyIsRefusedForItsTargetForHighlightingAndWithoutComponents)
{
    arm("Cut", 3.0f, "icon_cut");
    qsf::Entity& caller = unit(0, {"Cut"});
    em5::CommandContext highlight = contextOf(caller);
    highlight.mEvaluationReason = em5::CommandContext::REASON_HIGHLIGHT_TARGET;
    qsf::Entity& bare = host().getMainMap().createEntity();
    bare.createComponent<script::ScenarioCommandableComponent>()->mouseClickCommands = {"Cut"};
    qsf::Entity& unscripted = host().getMainMap().createEntity();
    unscripted.createComponent<em5::CommandableComponent>();

    EXPECT_FALSE(dummy.checkContext(contextOf(caller, &caller)));
    EXPECT_FALSE(dummy.checkContext(highlight));
    EXPECT_FALSE(dummy.checkContext(contextOf(bare)));
    EXPECT_FALSE(dummy.checkContext(contextOf(unscripted)));
    // Another player's unit is offered the command; its client chooses which.
    EXPECT_TRUE(dummy.checkContext(contextOf(unit(2, {}))));
    // For another player's unit, no name is chosen here; that player's client makes the choice.
    EXPECT_EQ(dummy.commandName, "");
    EXPECT_TRUE(dummy.checkContext(contextOf(caller)));
}

// A unit without an ActionComponent is refused. With one, an action of priority 199 still allows
// the command, while 200 blocks it.
TEST_F(ScriptedCommandsTest, ABusyUnitCannotUseTheDummy)
{
    qsf::Entity& caller = unit(0, {"Cut"});
    EXPECT_FALSE(dummy.checkCaller(caller));
    auto* actions = caller.createComponent<qsf::ActionComponent>();
    EXPECT_TRUE(dummy.checkCaller(caller));
    actions->pushAction(std::make_unique<em5::MoveAction>(), 199);
    EXPECT_TRUE(dummy.checkCaller(caller));
    actions->clearPlan();
    actions->pushAction(std::make_unique<em5::MoveAction>(), 200);
    EXPECT_FALSE(dummy.checkCaller(caller));
}

// Three executes for player 2 and 3 yield two messages: one each for Cut and Saw. The empty list
// sends nothing, and player 3 was never added. Locally, only the earlier Cut was emitted.
TEST_F(ScriptedCommandsTest, ExecutingReportsTheUseHereOrToTheUnitsClient)
{
    arm("Cut", 3.0f, "icon_cut");
    qsf::Entity& own = unit(0, {"Cut"});
    ASSERT_TRUE(dummy.checkContext(contextOf(own)));
    dummy.execute(contextOf(own));
    EXPECT_EQ(commandUsedFilters(), std::vector<std::uint32_t>{qsf::StringHash("Cut").getHash()});
    EXPECT_TRUE(network().takeOutbox().empty());

    em5::Game::getInstance()->getPlayerManager()->addPlayer(2);
    dummy.execute(contextOf(unit(2, {"Cut", "Saw"})));
    dummy.execute(contextOf(unit(2, {})));
    // Player 3 is not in the game.
    dummy.execute(contextOf(unit(3, {"Cut"})));
    const auto sent = network().takeOutbox();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].clientId, 2u);
    EXPECT_EQ(sent[1].clientId, 2u);
    EXPECT_EQ(commandUsedFilters().size(), 1u);

    // The client hears of each command and emits it for its scripts.
    joinAs(2);
    // Once delivered as player 2, both messages are emitted, adding Cut and Saw after the host's
    // own Cut.
    ASSERT_TRUE(deliver(sent));
    EXPECT_EQ(commandUsedFilters(),
              (std::vector<std::uint32_t>{qsf::StringHash("Cut").getHash(), qsf::StringHash("Cut").getHash(),
                                          qsf::StringHash("Saw").getHash()}));
    // On a client the dummy reports nothing itself.
    dummy.execute(contextOf(unit(2, {"Cut"})));
    // Still three, because execute on a client only emits what the host sends.
    EXPECT_EQ(commandUsedFilters().size(), 3u);
}

// Each command goes once, and no more than the client keeps: every one is a message of its own.
TEST_F(ScriptedCommandsTest, ExecutingReportsEachCommandOnceAndAtMostAsManyAsAClientKeeps)
{
    em5::Game::getInstance()->getPlayerManager()->addPlayer(2);
    std::vector<std::string> many = {"Cut"};
    for (std::size_t index = 1; index <= script::ScenarioMessageReciever::MAX_USED_COMMANDS + 1; ++index)
    {
        many.push_back("Command" + std::to_string(index));
    }
    struct Case
    {
        std::vector<std::string> names;
        std::size_t sent;
        bool warned;
    };
    const Case cases[] = {
        {{"Cut", "Saw", "Cut", "Saw"}, 2, false},
        {many, 1024, true},
    };
    for (const Case& c : cases)
    {
        // Clearing the log per case keeps each warning expectation to that case alone.
        log().clear();
        qsf::Entity& caller = unit(2, c.names);
        dummy.execute(contextOf(caller));
        EXPECT_EQ(network().takeOutbox().size(), c.sent);
        EXPECT_EQ(logTextsAt(qsf::LOG_WARNING),
                  c.warned
                      ? std::vector<std::string>{"MouseClickDummyCommand: reports only the first 1024 of "
                                                 "the 1026 different mouse-click commands of entity " +
                                                 std::to_string(caller.getId()) +
                                                 ", as many as a client keeps"}
                      : std::vector<std::string>{});
    }
}

// Checks the button icon, tooltip and priority 2. An entity without an OpenHouseComponent is
// refused, and a two-layer house entity is accepted; execute moves it to a different next floor.
TEST_F(ScriptedCommandsTest, ToggleLayerSwitchesTheCallersHouse)
{
    script::ToggleLayerCommand command(nullptr);
    EXPECT_TRUE(command.getIconSettings().mShowAsGuiButton);
    EXPECT_EQ(command.getIconSettings().mButtonIconPath, "ToggleLayerCommand");
    EXPECT_EQ(command.getIconSettings().mTooltip, "ID_ToggleLayerCommand");
    EXPECT_EQ(command.getPriority(), 2u);

    qsf::Entity& plain = host().getMainMap().createEntity();
    qsf::Entity& houseEntity = host().getMainMap().createEntity();
    auto* house = houseEntity.createComponent<script::OpenHouseComponent>();
    house->layer1 = {plain.getId()};
    house->layer2 = {plain.getId()};
    house->setNumberOfLayers(2);
    EXPECT_FALSE(command.checkContext(contextOf(plain)));
    ASSERT_TRUE(command.checkContext(contextOf(houseEntity)));
    const std::uint32_t before = house->nextFloor;
    command.execute(contextOf(houseEntity));
    EXPECT_NE(house->nextFloor, before);
}

} // namespace
