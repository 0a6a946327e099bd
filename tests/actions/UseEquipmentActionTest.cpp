/*
 * Tests a script action that brings a unit to a target, turns it to face the target, sends
 * numbered announcements and plays a list of animation stages read from a text such as "dig,3
 * wipe". The fixture puts the target at x 20, and push queues the action at priority 100 with
 * "hose" as the message stem. step and runPlan advance the plan. messages and animationsPlayed
 * read back what the host recorded. The tests cover how the list is parsed, the rise in priority,
 * the progress bar, and a target that goes away or is replaced.
 */
#include "ActionsFixture.h"

#include "action/UseEquipmentAction.h"

#include "em5/component/PersonComponent.h"
#include "em5/component/StatusOverlayComponent.h"
#include "qsf/Qsf.h"
#include "qsf/component/TransformComponent.h"
#include "qsf/map/Map.h"
#include "qsf/renderer/animation/MeshAnimationComponent.h"

#include <algorithm>
#include <string>
#include <vector>

namespace
{

using actions_testing::ActionsFixture;

class UseEquipmentActionTest : public ActionsFixture
{
protected:
    // The target sits 20 along x. With the default reach of 3 the unit has to walk to it; a reach
    // of 50 covers the distance from where the unit stands.
    UseEquipmentActionTest() : target(addEntity({20.0f, 0.0f, 0.0f})), targetId(target.getId())
    {
        // The full run checks this component afterwards for its clear-animation count and for
        // whether animation updates are still prevented.
        unit->createComponent<em5::PersonComponent>();
    }

    script::UseEquipmentAction& push(const std::string& animations, float maxDistance = 3.0f,
                                     bool moveToTarget = true, float totalAnimationTime = 0.0f)
    {
        // Priority 100 is the starting value; the priority test expects it to become 200 once the
        // first announcement goes out.
        auto& action = actions->pushAction<script::UseEquipmentAction>(100);
        // "hose" becomes the stem of every announcement, which the tests see as hose0 to hose3.
        action.Init(targetId, animations, "hose", maxDistance, moveToTarget,
                    "em5::EnterVehicleTargetPointProvider", totalAnimationTime);
        return action;
    }

    // Only announcements between this unit and this target are returned.
    std::vector<std::string> messages() { return useEquipmentMessages(unit->getId(), targetId); }

    std::vector<std::string> animationsPlayed()
    {
        std::vector<std::string> played;
        // rfind with position 0 is a starts-with test, so only lines beginning with "[ANIMATION]
        // play" are kept, in the order they were shown.
        std::copy_if(shown().begin(), shown().end(), std::back_inserter(played),
                     [](const std::string& line) { return line.rfind("[ANIMATION] play", 0) == 0; });
        return played;
    }

    // Tests that destroy the target use targetId afterwards, not this reference.
    qsf::Entity& target;
    const std::uint64_t targetId;
};

TEST_F(UseEquipmentActionTest, AnimationListSplitsAtBlankRunsAndCommas)
{
    struct Case
    {
        std::string animations;
        std::vector<std::pair<std::string, int>> steps;
    };
    // These expectations fix the parsing rules. A run of blanks, even two of them, splits stages
    // only once. A comma after a name sets its repeat count, and an empty field is passed over:
    // "dig,,2" gives dig twice. A count that cannot be read gives 1: "wipe,x,9" gives wipe once. A
    // leading or trailing blank yields a stage with an empty name.
    const std::vector<Case> cases{
        {"dig", {{"dig", 1}}},
        {"dig,3 wipe", {{"dig", 3}, {"wipe", 1}}},
        {"dig,,2  wipe,x,9", {{"dig", 2}, {"wipe", 1}}},
        {" dig ", {{"", 1}, {"dig", 1}, {"", 1}}},
        {"a b c d", {{"a", 1}, {"b", 1}, {"c", 1}, {"d", 1}}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.animations);
        std::vector<std::pair<std::string, int>> steps;
        // Each case pushes an action of its own and reads back its parsed list.
        for (const auto& step : push(c.animations).getAnimationList())
        {
            steps.emplace_back(step.name, step.repeatCount);
        }
        EXPECT_EQ(steps, c.steps);
    }
}

TEST_F(UseEquipmentActionTest, FullRunWalksTurnsAnnouncesAndPlaysEachStage)
{
    push("dig,3 wipe");
    runPlan();

    // Four announcements come even though there are only two stages; the stage test below expects
    // the same four for a single stage.
    EXPECT_EQ(messages(), (std::vector<std::string>{"hose0", "hose1", "hose2", "hose3"}));
    EXPECT_EQ(
        animationsPlayed(),
        (std::vector<std::string>{"[ANIMATION] play dig on entity 1", "[ANIMATION] play dig on entity 1",
                                  "[ANIMATION] play dig on entity 1", "[ANIMATION] play wipe on entity 1"}));
    // The move and the turn each start and finish inside the use action, in that order, before the
    // use action itself finishes.
    std::vector<std::string> actionLines;
    std::copy_if(shown().begin(), shown().end(), std::back_inserter(actionLines),
                 [](const std::string& line) { return line.rfind("[ACTION]", 0) == 0; });
    EXPECT_EQ(actionLines, (std::vector<std::string>{
                               "[ACTION] start script::UseEquipmentAction on entity 1",
                               "[ACTION] start em5::MoveAction on entity 1",
                               "[ACTION] finish em5::MoveAction on entity 1",
                               "[ACTION] start qsf::TurnToAction on entity 1",
                               "[ACTION] finish qsf::TurnToAction on entity 1",
                               "[ACTION] finish script::UseEquipmentAction on entity 1",
                           }));
    // The unit ends at the target's x of 20 rather than stopping 3 short of it.
    EXPECT_FLOAT_EQ(unit->getComponent<qsf::TransformComponent>()->getPosition().x, 20.0f);
    const auto* person = unit->getComponent<em5::PersonComponent>();
    // Animations are cleared once at the end, and updates are no longer held back.
    EXPECT_EQ(person->getClearAnimationCount(), 1);
    EXPECT_FALSE(person->areAnimationUpdatesPrevented());
}

TEST_F(UseEquipmentActionTest, RaisesItsPriorityWithTheFirstAnnouncement)
{
    // A reach of 50 already covers the target, so no walk is needed before the announcements.
    script::UseEquipmentAction& action = push("dig", 50.0f);
    // After three steps there is still no announcement and the priority has not changed.
    step(3);
    EXPECT_EQ(messages(), (std::vector<std::string>{}));
    EXPECT_EQ(action.getPriority(), 100u);
    step();
    EXPECT_EQ(messages(), (std::vector<std::string>{"hose0"}));
    EXPECT_EQ(action.getPriority(), 200u);
}

TEST_F(UseEquipmentActionTest, StagesWithoutAnimationsAreAnnouncedAtOnce)
{
    // A count of 0 leaves a stage with no play while the later stages still play. With "a b c d"
    // only a, b and c are played.
    const std::vector<std::pair<std::string, std::vector<std::string>>> cases{
        {"dig,0 wipe", {"[ANIMATION] play wipe on entity 1"}},
        {"dig", {"[ANIMATION] play dig on entity 1"}},
        {"a b c d",
         {"[ANIMATION] play a on entity 1", "[ANIMATION] play b on entity 1",
          "[ANIMATION] play c on entity 1"}},
    };
    for (const auto& [animations, played] : cases)
    {
        SCOPED_TRACE(animations);
        host().getShownEvents().clear();
        // Messages are compared only from this count on, so announcements from earlier cases do
        // not count.
        const std::size_t before = messages().size();
        push(animations, 50.0f);
        runPlan();
        EXPECT_EQ(animationsPlayed(), played);
        const std::vector<std::string> all = messages();
        EXPECT_EQ(std::vector<std::string>(all.begin() + static_cast<std::ptrdiff_t>(before), all.end()),
                  (std::vector<std::string>{"hose0", "hose1", "hose2", "hose3"}));
    }
}

TEST_F(UseEquipmentActionTest, EndsWithoutAMessageOrHiddenBarWhenTheTargetStaysOutOfReachOrGoes)
{
    // moveToTarget is false and the target lies 20 away, beyond the reach of 3, so the unit stays
    // at x 0 and no announcement is made.
    push("dig", 3.0f, false);
    EXPECT_EQ(runPlan(), 2);
    EXPECT_FLOAT_EQ(unit->getComponent<qsf::TransformComponent>()->getPosition().x, 0.0f);

    // With a total time of 4, the progress bar is showing after five steps, when the target is
    // destroyed.
    push("dig", 50.0f, true, 4.0f);
    step(5);
    EXPECT_TRUE(unit->getComponent<em5::StatusOverlayComponent>()->getBarValue(
        em5::StatusOverlayComponent::BAR_TYPE_PROGRESS));
    host().getMainMap().destroyEntityById(targetId);
    // The action ends on the step after the target disappears, having sent only its first
    // announcement.
    step();
    EXPECT_EQ(actions->getPlanSize(), 0u);
    EXPECT_EQ(messages(), (std::vector<std::string>{"hose0"}));
    // An action cut short leaves its bar as it was.
    EXPECT_TRUE(unit->getComponent<em5::StatusOverlayComponent>()->getBarValue(
        em5::StatusOverlayComponent::BAR_TYPE_PROGRESS));
    // No hide event for the bar is shown.
    EXPECT_EQ(std::count(shown().begin(), shown().end(), "[OVERLAY] hide bar 5 on entity 1"), 0);
}

// An entity that took the target's id after the target was destroyed is no target, even within reach.
TEST_F(UseEquipmentActionTest, AnEntityThatTookTheTargetsIdIsNoTarget)
{
    push("dig", 3.0f);
    host().getMainMap().destroyEntityById(targetId);
    // The new entity at x 1 is within the reach of 3, but it must still not count as the target.
    qsf::Entity& crate = *host().getMainMap().createEntityWithId(targetId);
    crate.createComponent<qsf::TransformComponent>()->setPosition({1.0f, 0.0f, 0.0f});
    EXPECT_EQ(runPlan(), 1);
    EXPECT_EQ(messages(), (std::vector<std::string>{}));
    EXPECT_EQ(animationsPlayed(), (std::vector<std::string>{}));
}

// A script may take the unit's animations away while a stage waits for its animation; the
// channel went with them, so the stage counts that animation as over and plays on.
TEST_F(UseEquipmentActionTest, AStageWhoseAnimationsWereTakenAwayPlaysOn)
{
    push("dig,2 wipe", 50.0f);
    // Steps until the first stage has started its animation; the plan-size check stops the loop if
    // the action ends first.
    while (animationsPlayed().empty() && actions->getPlanSize() != 0)
    {
        step();
    }
    ASSERT_EQ(animationsPlayed().size(), 1u);
    // Removing the animation component here takes away the channel that the stage is waiting on.
    unit->destroyComponentById(qsf::MeshAnimationComponent::COMPONENT_ID);
    runPlan();
    EXPECT_EQ(messages(), (std::vector<std::string>{"hose0", "hose1", "hose2", "hose3"}));
    EXPECT_EQ(animationsPlayed(), (std::vector<std::string>{"[ANIMATION] play dig on entity 1",
                                                            "[ANIMATION] play dig on entity 1",
                                                            "[ANIMATION] play wipe on entity 1"}));
}

TEST_F(UseEquipmentActionTest, ProgressBarFollowsTheStagesTimeAndGoesAtTheEnd)
{
    // "dig,2" with a total time of 4 gives a bar whose value is recorded after each step.
    push("dig,2", 50.0f, true, 4.0f);
    std::vector<float> values;
    while (actions->getPlanSize() != 0)
    {
        step();
        const auto* overlay = unit->getComponent<em5::StatusOverlayComponent>();
        if (overlay != nullptr && overlay->getBarValue(em5::StatusOverlayComponent::BAR_TYPE_PROGRESS))
        {
            values.push_back(*overlay->getBarValue(em5::StatusOverlayComponent::BAR_TYPE_PROGRESS));
        }
    }
    ASSERT_FALSE(values.empty());
    // The first value recorded is 0.25, and the values climb past 1 before the bar goes away.
    EXPECT_FLOAT_EQ(values.front(), 0.25f);
    EXPECT_GT(values.back(), 1.0f);
    EXPECT_FALSE(unit->getComponent<em5::StatusOverlayComponent>()->getBarValue(
        em5::StatusOverlayComponent::BAR_TYPE_PROGRESS));
    // The bar is shown exactly once and hidden exactly once over the whole run.
    EXPECT_EQ(std::count(shown().begin(), shown().end(), "[OVERLAY] show bar 5 on entity 1"), 1);
    EXPECT_EQ(std::count(shown().begin(), shown().end(), "[OVERLAY] hide bar 5 on entity 1"), 1);
}

TEST_F(UseEquipmentActionTest, NoBarWithoutATotalTime)
{
    push("dig", 50.0f);
    runPlan();
    // Without a total time no overlay component is created at all.
    EXPECT_EQ(unit->getComponent<em5::StatusOverlayComponent>(), nullptr);
}

} // namespace
