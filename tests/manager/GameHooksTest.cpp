/*
 * Drives the manager's game hooks through the host's message system and checks what comes back.
 * The fixture switches the host to game mode, builds the manager and then announces that game
 * startup finished, so each test begins with a manager that has already seen a running game start.
 * One test replays pre-command messages and reads the veto from their parameters. One queues mask
 * changes, ticks a job and counts what stays in the action plans. One feeds repeated states to
 * SetMouseClickCommandState and inspects the list it keeps.
 */
#include "manager/ManagerFixture.h"

#include "scenario/runtime/MouseClickCommandState.h"

#include "em5/command/CommandContext.h"
#include "em5/component/CommandableComponent.h"
#include "em5/game/Game.h"
#include "em5/job/Jobs.h"
#include "em5/logic/FiremanLogic.h"
#include "em5/message/Messages.h"
#include "qsf/base/StringHash.h"
#include "qsf/logic/ActionComponent.h"
#include "qsf/logic/gamelogic/GameLogicComponent.h"
#include "qsf/message/MessageConfiguration.h"

#include <memory>
#include <string>
#include <vector>

namespace
{

class GameHooksTest : public manager_testing::ManagerFixture
{
protected:
    GameHooksTest()
    {
        // Mode first, then the manager, then the startup message, so that a manager exists to
        // receive it.
        host().setMode(qsf::HostMode::GAME);
        buildManager();
        host().getMessageSystem().emitMessage(
            qsf::MessageConfiguration(em5::Messages::GAME_STARTUP_FINISHED));
    }

    // A unit of the game whose order info has that name.
    qsf::Entity& addUnit(const std::string& orderInfo)
    {
        qsf::Entity& unit = host().getMainMap().createEntity();
        // Only the hash of the name is stored on the unit; a name never added to the order-info
        // manager, like NoOrderInfo below, leaves the unit without order info.
        unit.createComponent<em5::CommandableComponent>()->setUnitType(qsf::StringHash(orderInfo));
        return unit;
    }
};

TEST_F(GameHooksTest, ThePreCommandHookVetoesExtinguishingAProtectedTarget)
{
    auto& orderInfos = em5::Game::getInstance()->getOrderInfoManager();
    orderInfos.addOrderInfo("Fireman");
    orderInfos.addOrderInfo("Specialist").addUnitTag("IgnoreSmoke");
    const std::uint64_t fireman = addUnit("Fireman").getId();
    const std::uint64_t specialist = addUnit("Specialist").getId();
    const std::uint64_t civilian = addUnit("NoOrderInfo").getId();
    // Targets 7 and 9 are protected; target 8 is not.
    manager().protectedEntityIds = {7, 9};

    struct Case
    {
        const char* command;
        std::uint64_t caller;
        std::uint64_t target;
        bool playerCommand;
        bool vetoed;
    };
    // Read the table by target. Cannon, hose and DLK on a protected target are vetoed whoever
    // calls, even without a player command, while DLK on 8 passes. The extinguisher on 9 is vetoed
    // only for a player command by the fireman. The non-player command passes, as do the
    // specialist, whose order info carries IgnoreSmoke, the civilian without order info and caller
    // 424242. Cutting a tree always passes.
    const std::vector<Case> cases = {
        {"em5::ExtinguishWithCannonCommand", civilian, 9, false, true},
        {"em5::ExtinguishWithHoseCommand", 424242, 7, false, true},
        {"em5::DLKExtinguishCommand", fireman, 9, false, true},
        {"em5::DLKExtinguishCommand", fireman, 8, true, false},
        {"em5::ExtinguishWithExtinguisherCommand", fireman, 9, true, true},
        {"em5::ExtinguishWithExtinguisherCommand", fireman, 9, false, false},
        {"em5::ExtinguishWithExtinguisherCommand", specialist, 9, true, false},
        {"em5::ExtinguishWithExtinguisherCommand", civilian, 9, true, false},
        {"em5::ExtinguishWithExtinguisherCommand", 424242, 9, true, false},
        {"em5::ExtinguishWithExtinguisherCommand", fireman, 8, true, false},
        {"em5::CutTreeCommand", fireman, 9, true, false},
    };
    for (const Case& c : cases)
    {
        em5::CommandContext context;
        context.mPlayerCommand = c.playerCommand;
        qsf::MessageParameters parameters;
        parameters.setParameter("context", &context);
        host().getMessageSystem().emitMessage(
            qsf::MessageConfiguration(em5::Messages::EM5_PRE_COMMAND_EXECUTE, qsf::StringHash(c.command),
                                      c.caller, c.target),
            parameters);
        bool veto = false;
        // A case counts as vetoed only when the hook answered and the answer is true; no answer
        // and a false answer both read as not vetoed.
        EXPECT_EQ(parameters.getResponse(veto) && veto, c.vetoed)
            << c.command << " by " << c.caller << " on " << c.target;
    }

    // Without a context the extinguisher is never vetoed.
    qsf::MessageParameters withoutContext;
    host().getMessageSystem().emitMessage(
        qsf::MessageConfiguration(em5::Messages::EM5_PRE_COMMAND_EXECUTE,
                                  qsf::StringHash("em5::ExtinguishWithExtinguisherCommand"), fireman, 9),
        withoutContext);
    // Not even a false answer may be set here.
    EXPECT_FALSE(withoutContext.hasResponse());
}

TEST_F(GameHooksTest, TheSuitLockTakesBackAFiremansMaskChange)
{
    const auto addPerson = [this](bool fireman)
    {
        qsf::Entity& person = addUnit("Fireman");
        auto* logics = person.createComponent<qsf::GameLogicComponent>();
        if (fireman)
        {
            // Both people carry the Fireman order info, so this FiremanLogic is the only thing
            // that tells the fireman from the paramedic in the checks below.
            logics->createGameLogic<em5::FiremanLogic>();
        }
        return &person;
    };
    const auto pushMaskChange = [](qsf::Entity* person)
    {
        person->getOrCreateComponent<qsf::ActionComponent>()->pushAction(
            std::make_unique<em5::ChangeMaskAction>(), 100);
    };
    const auto planSize = [](qsf::Entity* person)
    { return person->getComponent<qsf::ActionComponent>()->getPlanSize(); };
    qsf::Entity* fireman = addPerson(true);
    qsf::Entity* paramedic = addPerson(false);
    pushMaskChange(fireman);
    pushMaskChange(paramedic);

    // With the suit change locked, one 20 ms tick of the vehicle-animation job removes the
    // fireman's queued mask change from his plan and leaves the paramedic's in place.
    manager().EnableFirefighterChangeSuit(false);
    tick(em5::Jobs::ANIMATION_VEHICLE, qsf::Time::fromMilliseconds(20));
    EXPECT_EQ(planSize(fireman), 0u);
    EXPECT_EQ(planSize(paramedic), 1u);

    manager().EnableFirefighterChangeSuit(true);
    // After unlocking, a fresh mask change survives the same tick.
    pushMaskChange(fireman);
    tick(em5::Jobs::ANIMATION_VEHICLE, qsf::Time::fromMilliseconds(20));
    EXPECT_EQ(planSize(fireman), 1u);
}

TEST_F(GameHooksTest, MouseClickCommandsAreListedFirstAndArmedLater)
{
    struct Step
    {
        const char* name;
        float priority;
        bool armed;
        float expectedPriority;
        bool expectedArmed;
    };
    // The first call for a name only lists it, at priority 0 and unarmed; later calls arm it with
    // their priority. Disarming keeps the last priority for one call (5, not 9), and the next
    // disarm drops it to 0.
    const std::vector<Step> steps = {
        {"Cut", 5.0f, true, 0.0f, false}, // listed only
        {"Cut", 5.0f, true, 5.0f, true},
        {"Cut", 9.0f, false, 5.0f, false}, // disarming keeps the priority once
        {"Cut", 9.0f, false, 0.0f, false},
        {"Cut", 3.0f, true, 3.0f, true},
    };
    for (const Step& step : steps)
    {
        manager().SetMouseClickCommandState(step.name, step.priority, "icon_cut", step.armed);
        ASSERT_EQ(manager().mouseClickCommandStates.size(), 1u);
        const script::MouseClickCommandState& state = *manager().mouseClickCommandStates.front();
        EXPECT_EQ(state.priority, step.expectedPriority);
        EXPECT_EQ(state.armed, step.expectedArmed);
        EXPECT_EQ(state.mouseIcon, "icon_cut");
    }
    // An existing entry keeps its first icon, and a new name is appended after it and, like Cut at
    // first, is only listed at priority 0.
    manager().SetMouseClickCommandState("Cut", 1.0f, "other_icon", true);
    manager().SetMouseClickCommandState("Saw", 1.0f, "icon_saw", true);
    ASSERT_EQ(manager().mouseClickCommandStates.size(), 2u);
    EXPECT_EQ(manager().mouseClickCommandStates[0]->mouseIcon, "icon_cut");
    EXPECT_EQ(manager().mouseClickCommandStates[1]->commandName, "Saw");
    EXPECT_EQ(manager().mouseClickCommandStates[1]->priority, 0.0f);
}

} // namespace
