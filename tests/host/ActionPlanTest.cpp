/*
 * Tests the action plan of a unit's ActionComponent as the simulation logic job runs it. It covers
 * where new actions go in the plan and when actions start, update, finish, abort and are
 * destroyed. It also covers how the move, turn, wait, enter-vehicle and get-equipment actions
 * behave over simulated seconds. ProbeAction records its own life into a shared event list, and
 * the host's shown events hold the [ACTION] and [CONTAINER] lines the engine emits, so tests
 * compare both. Each step() advances the simulation logic job by one second.
 */
#include "testing/HostFixture.h"

#include "em5/action/EnterVehicleAction.h"
#include "em5/action/GetEquipmentAction.h"
#include "em5/action/MoveAction.h"
#include "em5/action/TurnToAction.h"
#include "em5/component/EquipmentComponent.h"
#include "em5/game/EntityHelper.h"
#include "em5/job/Jobs.h"
#include "qsf/ai/ReachObjectGoal.h"
#include "qsf/base/StringHash.h"
#include "qsf/component/TransformComponent.h"
#include "qsf/link/LinkComponent.h"
#include "qsf/logic/ActionComponent.h"
#include "qsf/logic/action/WaitAction.h"
#include "qsf/map/Map.h"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace
{

// The length of each step, so a speed per second equals the distance or angle covered in one step.
const qsf::Time SECOND = qsf::Time::fromSeconds(1.0);

// An action that reports what happens to it and does what the test asks.
class ProbeAction : public qsf::Action
{
public:
    // The events list is held by reference and written by the destructor, so it must outlive every
    // probe.
    ProbeAction(std::string name, std::vector<std::string>& events)
        : qsf::Action(1u), mName(std::move(name)), mEvents(events)
    {
    }
    // This line shows when the plan frees the action, whether it finished, was aborted or was
    // dropped.
    ~ProbeAction() override { mEvents.push_back(mName + " destroyed"); }

    // This name appears both in planNames and in the shown [ACTION] lines.
    const char* campClassName() const override { return mName.c_str(); }
    bool onStartup() override
    {
        mEvents.push_back(mName + " started");
        // Returning false makes the plan abort the action without ever updating it.
        return startsUp;
    }
    qsf::action::Result updateAction(const qsf::Clock&) override
    {
        mEvents.push_back(mName + " updated");
        if (onUpdate)
        {
            onUpdate();
        }
        // The onUpdate hook runs before the countdown, so it can change the plan during an update.
        // An updatesLeft of 1 finishes on the first update, and 5 keeps the action running for
        // five.
        return --updatesLeft <= 0 ? qsf::action::RESULT_DONE : qsf::action::RESULT_CONTINUE;
    }

    bool startsUp = true;
    int updatesLeft = 1;
    std::function<void()> onUpdate;

private:
    std::string mName;
    std::vector<std::string>& mEvents;
};

class ActionPlanTest : public host::testing::HostFixture
{
protected:
    // The unit is the first entity on the map, which is why the shown lines say entity 1 and why a
    // test can destroy id 1.
    ActionPlanTest()
        : unit(host().getMainMap().createEntity()), actions(*unit.createComponent<qsf::ActionComponent>())
    {
    }

    // The probes report into `events`, which goes before the host does.
    ~ActionPlanTest() override { host().getMainMap().clear(); }

    ProbeAction& push(const std::string& name, std::uint32_t priority = 100,
                      qsf::action::InsertionMode mode = qsf::action::APPEND_TO_BACK)
    {
        // insertAction takes the action and returns it, and the cast hands it back as a
        // ProbeAction so a test can set its fields after pushing.
        return static_cast<ProbeAction&>(
            actions.insertAction(std::make_unique<ProbeAction>(name, events), priority, mode));
    }

    std::vector<std::string> planNames() const
    {
        std::vector<std::string> names;
        for (const qsf::Action* action : actions.getPlan().getActions())
        {
            // Each entry reads name/priority, for example running/200.
            names.push_back(std::string(action->campClassName()) + "/" +
                            std::to_string(action->getPriority()));
        }
        return names;
    }

    void step() { tick(em5::Jobs::SIMULATION_LOGIC, SECOND); }

    const std::vector<std::string>& shown() { return host().getShownEvents().getLines(); }

    static qsf::TransformComponent& place(qsf::Entity& entity, const glm::vec3& position)
    {
        auto* transform = entity.getOrCreateComponent<qsf::TransformComponent>();
        transform->setPosition(position);
        return *transform;
    }

    std::vector<std::string> events;
    qsf::Entity& unit;
    qsf::ActionComponent& actions;
};

TEST_F(ActionPlanTest, InsertionModesPlaceTheNewActionAndKeepItsPriority)
{
    struct Case
    {
        qsf::action::InsertionMode mode;
        std::vector<std::string> plan;
        bool runningAborted;
    };
    // After one step, running is current at priority 200. APPEND_TO_BACK leaves it current at 200,
    // while the other three modes put new first and make its 7 current. INSERT_BEFORE_CURRENT
    // matches INSERT_AT_FRONT here because running is at the front, and only REPLACE_WHOLE_PLAN
    // aborts running.
    const std::vector<Case> cases{
        {qsf::action::APPEND_TO_BACK, {"running/200", "queued/50", "new/7"}, false},
        {qsf::action::INSERT_AT_FRONT, {"new/7", "running/200", "queued/50"}, false},
        {qsf::action::INSERT_BEFORE_CURRENT, {"new/7", "running/200", "queued/50"}, false},
        {qsf::action::REPLACE_WHOLE_PLAN, {"new/7"}, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.mode);
        // The plan and the shown lines are reset, so each mode starts from the same two actions.
        actions.clearPlan();
        host().getShownEvents().clear();
        push("running", 200).updatesLeft = 5;
        push("queued", 50);
        step();
        push("new", 7, c.mode);
        EXPECT_EQ(planNames(), c.plan);
        EXPECT_EQ(actions.getCurrentPriority(), c.mode == qsf::action::APPEND_TO_BACK ? 200u : 7u);
        // Emptiness is checked first because back() on an empty vector is undefined.
        const bool aborted = !shown().empty() && shown().back() == "[ACTION] abort running on entity 1";
        EXPECT_EQ(aborted, c.runningAborted);
    }
}

TEST_F(ActionPlanTest, RunsEachActionToItsEndThenTheNextAndResumesAnInterruptedOne)
{
    ProbeAction& first = push("first");
    first.updatesLeft = 2;
    // On its first update, first pushes urgent to the front. Urgent runs at the next step, and
    // first then resumes without a second start.
    first.onUpdate = [&]
    {
        if (first.updatesLeft == 2)
        {
            push("urgent", 100, qsf::action::INSERT_AT_FRONT);
        }
    };
    push("second");

    // The five steps run first, urgent, first again, second, and one spare step with an empty
    // plan.
    for (int i = 0; i < 5; ++i)
    {
        step();
    }

    EXPECT_EQ(events,
              (std::vector<std::string>{"first started", "first updated", "urgent started", "urgent updated",
                                        "urgent destroyed", "first updated", "first destroyed",
                                        "second started", "second updated", "second destroyed"}));
    EXPECT_EQ(shown(), (std::vector<std::string>{
                           "[ACTION] start first on entity 1", "[ACTION] start urgent on entity 1",
                           "[ACTION] finish urgent on entity 1", "[ACTION] finish first on entity 1",
                           "[ACTION] start second on entity 1", "[ACTION] finish second on entity 1"}));
    EXPECT_EQ(actions.getCurrentAction(), nullptr);
}

TEST_F(ActionPlanTest, AnActionThatFailsToStartIsAbortedWithoutAnUpdate)
{
    // A refusing action is destroyed in the same step, and the next action waits for the following
    // step.
    push("refuses").startsUp = false;
    push("next");

    step();
    EXPECT_EQ(events, (std::vector<std::string>{"refuses started", "refuses destroyed"}));
    EXPECT_EQ(shown().back(), "[ACTION] abort refuses on entity 1");
    step();
    EXPECT_EQ(events.back(), "next destroyed");
}

TEST_F(ActionPlanTest, AnActionMayClearItsOwnPlanOrDestroyItsEntityWhileItRuns)
{
    ProbeAction& clearing = push("clearing");
    clearing.updatesLeft = 3;
    // Clearing the plan during an update destroys the queued action at once but the running one
    // only after its update returns, as the event order shows.
    clearing.onUpdate = [&] { actions.clearPlan(); };
    push("dropped");
    step();
    EXPECT_EQ(events, (std::vector<std::string>{"clearing started", "clearing updated", "dropped destroyed",
                                                "clearing destroyed"}));
    EXPECT_EQ(actions.getPlanSize(), 0u);

    events.clear();
    ProbeAction& destroying = push("destroying");
    destroying.updatesLeft = 3;
    // Destroying the unit during its own action's update ends that action with an abort rather
    // than a finish.
    destroying.onUpdate = [&] { host().getMainMap().destroyEntityById(1); };
    step();
    EXPECT_EQ(events,
              (std::vector<std::string>{"destroying started", "destroying updated", "destroying destroyed"}));
    EXPECT_EQ(shown().back(), "[ACTION] abort destroying on entity 1");
}

TEST_F(ActionPlanTest, DestroyingTheEntityAbortsTheRunningActionOnly)
{
    push("running").updatesLeft = 5;
    push("waiting");
    step();
    host().getShownEvents().clear();

    // Only the current action is reported as aborted, and the waiting one is destroyed without a
    // shown line.
    host().getMainMap().destroyEntityById(unit.getId());

    EXPECT_EQ(shown(), (std::vector<std::string>{"[ACTION] abort running on entity 1"}));
    EXPECT_EQ(events.back(), "waiting destroyed");
}

TEST_F(ActionPlanTest, MoveReachesItsTargetAfterDistanceOverSpeed)
{
    qsf::Entity& target = host().getMainMap().createEntity();
    place(target, {12.0f, 0.0f, 0.0f});
    const qsf::TransformComponent& transform = place(unit, {2.0f, 0.0f, 0.0f});
    // The unit at x 2 reaches x 7 after one step and x 12 after the second, so the move covers 5
    // per second and finishes on arrival.
    actions.pushAction<em5::MoveAction>(100).init(new qsf::ai::ReachObjectGoal(unit, target, 0, true));

    step();
    EXPECT_FLOAT_EQ(transform.getPosition().x, 7.0f);
    EXPECT_EQ(actions.getPlanSize(), 1u);
    step();
    EXPECT_FLOAT_EQ(transform.getPosition().x, 12.0f);
    EXPECT_EQ(actions.getPlanSize(), 0u);
    EXPECT_EQ(shown(), (std::vector<std::string>{"[ACTION] start em5::MoveAction on entity 1",
                                                 "[ACTION] finish em5::MoveAction on entity 1"}));
}

// A walk or turn whose target is destroyed on the way ends where the unit stands, also when
// another entity, elsewhere, has taken the target's id meanwhile.
TEST_F(ActionPlanTest, AnActionWhoseTargetGoesAwayEndsWhereTheUnitStands)
{
    struct Case
    {
        const char* action;
        std::function<void(const qsf::Entity& target)> push;
    };
    const std::vector<Case> cases{
        {"move",
         [this](const qsf::Entity& target) {
             actions.pushAction<em5::MoveAction>(100).init(
                 new qsf::ai::ReachObjectGoal(unit, target, 0, true));
         }},
        {"enter vehicle", [this](const qsf::Entity& target)
         { actions.pushAction<em5::EnterVehicleAction>(100).init(target, 2); }},
        {"turn", [this](const qsf::Entity& target)
         { actions.pushAction<em5::TurnToAction>(100).init(target, false, 45.0f); }},
        {"turn by id", [this](const qsf::Entity& target)
         { actions.pushAction<qsf::TurnToAction>(100).init(target.getId(), false, 45.0f); }},
    };
    qsf::Map& map = host().getMainMap();
    for (const Case& c : cases)
    {
        for (const bool idTaken : {false, true})
        {
            SCOPED_TRACE(std::string(c.action) + (idTaken ? ", id taken" : ""));
            qsf::Entity& target = map.createEntity();
            place(target, {50.0f, 0.0f, 0.0f});
            qsf::TransformComponent& transform = place(unit, {0.0f, 0.0f, 0.0f});
            transform.setRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
            // Each action makes one step of progress toward the target at x 50 before the target
            // is destroyed.
            c.push(target);
            step();
            const glm::vec3 position = transform.getPosition();
            const glm::quat rotation = transform.getRotation();
            const std::uint64_t targetId = target.getId();
            map.destroyEntityById(targetId);
            if (idTaken)
            {
                // A new entity takes the old id at x -45, and the action must not follow it there.
                place(*map.createEntityWithId(targetId), {-45.0f, 0.0f, 0.0f});
            }
            step();
            EXPECT_EQ(transform.getPosition(), position);
            EXPECT_EQ(transform.getRotation(), rotation);
            EXPECT_EQ(actions.getPlanSize(), 0u);
            // Frees the id again, so the next round's target starts from a map without it.
            map.destroyEntityById(targetId);
        }
    }
}

TEST_F(ActionPlanTest, TurnFacesTheTargetAtItsTurningSpeedAndReverseTurnsAway)
{
    qsf::Entity& target = host().getMainMap().createEntity();
    place(target, {-10.0f, 0.0f, 0.0f});
    const qsf::TransformComponent& transform = place(unit, {0.0f, 0.0f, 0.0f});
    // Facing +z, the target at -x is a quarter turn away: two steps at 45 degrees per second.
    actions.pushAction<em5::TurnToAction>(100).init(target, false, 45.0f);
    step();
    // Still turning after one step; by the end of the third step the plan is empty and the unit
    // faces -x.
    EXPECT_EQ(actions.getPlanSize(), 1u);
    step();
    step();
    EXPECT_EQ(actions.getPlanSize(), 0u);
    const glm::vec3 facing = transform.getRotation() * glm::vec3(0.0f, 0.0f, 1.0f);
    EXPECT_NEAR(facing.x, -1.0f, 1e-5f);

    // With the reverse flag at 270 degrees per second, one step is enough to turn until the unit
    // faces +x, away from the target.
    actions.pushAction<em5::TurnToAction>(100).init(target, true, 270.0f);
    step();
    const glm::vec3 away = transform.getRotation() * glm::vec3(0.0f, 0.0f, 1.0f);
    EXPECT_NEAR(away.x, 1.0f, 1e-5f);
}

TEST_F(ActionPlanTest, WaitAndEnterVehicleTakeTheirTime)
{
    qsf::Entity& vehicle = host().getMainMap().createEntity();
    place(vehicle, {0.0f, 0.0f, 8.0f});
    place(unit, {0.0f, 0.0f, 0.0f});
    actions.pushAction<qsf::WaitAction>(200).init(qsf::Time::fromSeconds(2.0));
    actions.pushAction<em5::EnterVehicleAction>(100).init(vehicle, 2);

    // The two-second wait takes the first two steps, and only then does EnterVehicle become
    // current.
    step();
    step();
    ASSERT_NE(actions.getCurrentAction(), nullptr);
    EXPECT_EQ(actions.getCurrentAction()->getTypeId(), em5::EnterVehicleAction::ACTION_ID);
    // One step after it starts, the unit is still outside; the next step finishes the action.
    step();
    EXPECT_EQ(actions.getPlanSize(), 1u);
    EXPECT_FALSE(unit.isHidden());
    step();
    EXPECT_EQ(actions.getPlanSize(), 0u);
    // At the vehicle the person gets in.
    const std::string entered = "[CONTAINER] entity " + std::to_string(unit.getId()) + " entered entity " +
                                std::to_string(vehicle.getId());
    EXPECT_NE(std::find(shown().begin(), shown().end(), entered), shown().end());
    EXPECT_TRUE(unit.isHidden());
    // Entering links the unit to the vehicle as its parent, as well as hiding it.
    const qsf::LinkComponent* link = unit.getComponent<qsf::LinkComponent>();
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(link->getParentId(), vehicle.getId());
}

TEST_F(ActionPlanTest, CreatesOnlyRegisteredActionIds)
{
    EXPECT_NE(actions.createActionById(qsf::WaitAction::ACTION_ID), nullptr);
    // An unregistered id gives null rather than an action.
    EXPECT_EQ(actions.createActionById(qsf::StringHash("script::NoSuchAction")), nullptr);
}

// Once the action is done the unit holds the equipment as HasEquipment finds it: a child with
// an equipment component of that name, in place of what it held before.
TEST_F(ActionPlanTest, GettingEquipmentLeavesTheUnitHoldingIt)
{
    // Reads the name from the active equipment entity's EquipmentComponent, or gives "nothing"
    // when there is none.
    const auto held = [this]() -> std::string
    {
        const qsf::Entity* equipment = em5::EntityHelper(unit).getActiveEquipmentEntity();
        return equipment != nullptr ? equipment->getComponent<em5::EquipmentComponent>()->getEquipmentName()
                                    : "nothing";
    };
    const auto getEquipment = [this](const std::string& name)
    {
        auto action = std::make_unique<em5::GetEquipmentAction>();
        action->init(name, -1);
        actions.insertAction(std::move(action), 200, qsf::action::APPEND_TO_BACK);
        // Half a second does not finish the action; the step that follows does.
        tick(em5::Jobs::SIMULATION_LOGIC, qsf::Time::fromMilliseconds(500));
    };
    getEquipment("axe");
    EXPECT_EQ(held(), "nothing");
    step();
    EXPECT_EQ(held(), "axe");
    const std::uint64_t axe = em5::EntityHelper(unit).getActiveEquipmentEntity()->getId();

    // The same again keeps the axe; another kind replaces it.
    getEquipment("axe");
    step();
    // The same id shows that no new axe entity was made.
    EXPECT_EQ(em5::EntityHelper(unit).getActiveEquipmentEntity()->getId(), axe);
    getEquipment("chainsaw");
    step();
    EXPECT_EQ(held(), "chainsaw");
    // The old axe entity is destroyed, and the unit is left with one child link, the chainsaw.
    EXPECT_EQ(host().getMainMap().getEntityById(axe), nullptr);
    EXPECT_EQ(unit.getComponent<qsf::LinkComponent>()->getChildLinks().size(), 1u);
    EXPECT_EQ(actions.getPlanSize(), 0u);
}

} // namespace
