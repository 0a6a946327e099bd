/*
 * Tests for scenario effects that queue actions in entities' action plans (global and local sound,
 * movement, named actions, clearing and removing) and for the GUI effects (supervisor messages,
 * mouse cursor). Each test sends a token list through the fixture's run, then reads back the plan
 * with planOf and planned, the error or info lines with logged, and the host's shown events with
 * shownWith. Simulated time moves only through runSeconds, one SIMULATION_LOGIC tick per call, so
 * a test controls exactly when queued actions start, wait and end. Script variables given to
 * effects as "svar(name" are set beforehand through handler.
 */
#include "EffectsFixture.h"
#include "SceneEntities.h"

#include "em5/action/MoveAction.h"
#include "em5/action/PlayAnimationAction.h"
#include "em5/action/PlayAudioAction.h"
#include "em5/application/ZavudavorEda.h"
#include "em5/game/animation/AnimationHelper.h"
#include "em5/job/Jobs.h"
#include "qsf/Qsf.h"
#include "qsf/ai/ReachSinglePointGoal.h"
#include "qsf/component/TransformComponent.h"
#include "qsf/logic/ActionComponent.h"
#include "qsf/logic/action/WaitAction.h"
#include "qsf/math/EulerAngles.h"
#include "qsf/renderer/animation/MeshAnimationComponent.h"

#include <glm/gtc/quaternion.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace
{

using effects_testing::EffectsFixture;
using effects_testing::idText;
using effects_testing::placeEntity;
using effects_testing::positionOf;
using Tokens = std::vector<std::string>;
using Lines = std::vector<std::string>;

// Helpers that turn an entity's action plan, the log and the host's shown events into plain string
// lists, so expectations compare whole sequences in order.
class OndineActionEffectsTest : public EffectsFixture
{
protected:
    // Entity ids as decimal text, the form effects read from their tokens.
    static std::string id(const qsf::Entity& entity) { return std::to_string(entity.getId()); }

    // "class (priority)" of each planned action, in plan order.
    static Lines planOf(const qsf::Entity& entity)
    {
        Lines names;
        // An entity with no action component gives an empty list, the same as an empty plan, so
        // one comparison covers both cases.
        if (const auto* actions = entity.getComponent<qsf::ActionComponent>(); actions != nullptr)
        {
            for (const qsf::Action* action : actions->getPlan().getActions())
            {
                // Each entry reads like "qsf::WaitAction (100)": the CAMP class name, then the
                // priority the action was pushed with.
                names.push_back(std::string(action->campClassName()) + " (" +
                                std::to_string(action->getPriority()) + ")");
            }
        }
        return names;
    }

    // Reads the planned action at index as its concrete type. If the plan is shorter, at() throws;
    // if the action there is of another type, the reference dynamic_cast throws std::bad_cast.
    // Either way the test fails at this call and never reads fields of the wrong action.
    template <typename T> static T& planned(const qsf::Entity& entity, std::size_t index)
    {
        return dynamic_cast<T&>(
            *entity.getComponent<qsf::ActionComponent>()->getPlan().getActions().at(index));
    }

    static void wait(qsf::Entity& entity, std::uint32_t priority = 100)
    {
        // getOrCreateComponent lets this be the first thing done to a bare entity. The ten-second
        // wait is longer than any test runs, so it stays in the plan unless an effect removes it,
        // which shows whether an effect cleared, kept or queued behind the existing plan.
        entity.getOrCreateComponent<qsf::ActionComponent>()->pushAction<qsf::WaitAction>(priority).init(
            qsf::Time::fromSeconds(10.0));
    }

    // The texts logged at that severity, in order.
    Lines logged(std::uint8_t severity = qsf::LOG_ERROR)
    {
        // Keeps only the text of lines at exactly this severity, in log order; the default makes a
        // bare logged() mean errors only.
        Lines texts;
        for (const auto& line : log().getLines())
        {
            if (line.severity == severity)
            {
                texts.push_back(line.text);
            }
        }
        return texts;
    }

    // The shown lines with that tag, in order.
    Lines shownWith(const std::string& tag)
    {
        Lines lines;
        for (const std::string& line : host().getShownEvents().getLines())
        {
            // rfind with start position 0 looks only at position 0, so this is a starts-with test:
            // "[SOUND] play ..." matches tag SOUND, while a line merely containing "[SOUND]" later
            // on does not.
            if (line.rfind("[" + tag + "]", 0) == 0)
            {
                lines.push_back(line);
            }
        }
        return lines;
    }

    // A single tick whose step is the full duration. runSeconds(1.0) is one one-second step, not
    // many small ones, and expected timings are counted in these steps.
    void runSeconds(double seconds) { tick(em5::Jobs::SIMULATION_LOGIC, qsf::Time::fromSeconds(seconds)); }
};

TEST_F(OndineActionEffectsTest, PlayGlobalSoundQueuesWaitedSoundsOnTheCoreEntity)
{
    // No entity with id 0 exists yet, so the effect only logs an error and queues nothing.
    run(Tokens{"PlayGlobalSound", "audio/horn.ogg"});
    EXPECT_EQ(logged(), Lines{"PlayGlobalSoundEffect: the map has no core entity to play audio/horn.ogg"});

    // The core entity is the one with id 0; it has no action component yet, so the effect must
    // create one before queueing.
    qsf::Entity& core = *host().getMainMap().createEntityWithId(0);
    handler->SetStringVariable("tune", "audio/bell.ogg");
    run(Tokens{"PlayGlobalSound", "audio/horn.ogg"});
    // "svar(tune" resolves to the string variable, so the second sound plays audio/bell.ogg.
    run(Tokens{"PlayGlobalSound", "svar(tune"});
    EXPECT_EQ(planOf(core), (Lines{"em5::PlayAudioAction (100)", "em5::PlayAudioAction (100)"}));
    for (const std::size_t index : {0u, 1u})
    {
        const auto& sound = planned<em5::PlayAudioAction>(core, index);
        // All bits set: a global sound is tied to no context entity.
        EXPECT_EQ(sound.getContextEntityId(), ~std::uint64_t(0));
        EXPECT_FALSE(sound.isSpatial());
        EXPECT_FALSE(sound.isLooping());
        EXPECT_TRUE(sound.waitsForFinish());
        EXPECT_FALSE(sound.getTime());
        EXPECT_FALSE(sound.getDetach());
    }
    EXPECT_EQ(planned<em5::PlayAudioAction>(core, 1).getAudioFile(), "audio/bell.ogg");

    // Each one waits for its sound (two seconds) before the next starts.
    for (int second = 0; second < 5; ++second)
    {
        // Five one-second steps: the horn plays and ends, then the bell starts. The expected lines
        // stop there, so the bell has not ended yet after these steps.
        runSeconds(1.0);
    }
    EXPECT_EQ(shownWith("SOUND"),
              (Lines{"[SOUND] play audio/horn.ogg at volume 1", "[SOUND] end audio/horn.ogg",
                     "[SOUND] play audio/bell.ogg at volume 1"}));

    log().clear();
    // A variable that resolves to "no_file" is reported with the same error line as an audio file
    // left out.
    handler->SetStringVariable("tune", "no_file");
    run(Tokens{"PlayGlobalSound", "svar(tune"});
    run(Tokens{"PlayGlobalSound"});
    EXPECT_EQ(logged(), (Lines{"PlayGlobalSoundEffect::AudioFile not found",
                               "PlayGlobalSoundEffect::AudioFile not found"}));
}

TEST_F(OndineActionEffectsTest, PlayLocalSoundPlaysAtEachEntityAndAWaitedOneStopsWithThePlan)
{
    qsf::Entity& medic = placeEntity(0.0f);
    qsf::Entity& boat = placeEntity(1.0f);
    // Every listed entity gets its own action whose context entity is itself, so each sound is
    // placed at its entity.
    run(Tokens{"PlayLocalSound", "999 " + idText({&medic, &boat}), "audio/whistle.ogg", "true", "true"});
    for (const qsf::Entity* entity : {&medic, &boat})
    {
        EXPECT_EQ(planOf(*entity), Lines{"em5::PlayAudioAction (100)"});
        const auto& sound = planned<em5::PlayAudioAction>(*entity, 0);
        EXPECT_EQ(sound.getContextEntityId(), entity->getId());
        EXPECT_TRUE(sound.isSpatial());
        EXPECT_TRUE(sound.isLooping());
        EXPECT_TRUE(sound.waitsForFinish());
    }
    runSeconds(1.0);
    // After six seconds the looping, waited sound still holds the medic's plan: it never finishes
    // on its own.
    runSeconds(5.0);
    EXPECT_EQ(planOf(medic), Lines{"em5::PlayAudioAction (100)"});
    // Clearing the plan stops only the medic's sound; the boat's sound has no "stop" line and
    // plays on.
    run(Tokens{"ClearActionPlan", id(medic)});
    EXPECT_EQ(shownWith("SOUND"),
              (Lines{"[SOUND] play audio/whistle.ogg on entity " + id(medic) + " at volume 1, looping",
                     "[SOUND] play audio/whistle.ogg on entity " + id(boat) + " at volume 1, looping",
                     "[SOUND] stop audio/whistle.ogg on entity " + id(medic)}));

    // First an entity with no audio file, then no parameters at all; each is refused with its own
    // line naming the missing part.
    run(Tokens{"PlayLocalSound", id(medic)});
    run(Tokens{"PlayLocalSound"});
    EXPECT_EQ(logged(), (Lines{"PlayLocalSoundEffect::Audiofile was not found",
                               "PlayLocalSoundEffect::EntityList was not found"}));
}

TEST_F(OndineActionEffectsTest, MoveActionGivesEveryUnitItsOwnGoalForOneTargetPoint)
{
    qsf::Entity& first = placeEntity(0.0f);
    qsf::Entity& second = placeEntity(glm::vec3(0.0f, 0.0f, 10.0f));
    wait(first);
    // INSERT_AT_FRONT with priority 150 and run mode; "90 0 0" gives the target point an
    // orientation as well as a position.
    run(Tokens{"MoveAction", "999 " + idText({&first, &second}), "INSERT_AT_FRONT", "150", "10 0 0", "90 0 0",
               "MOVEMENT_MODE_RUN"});
    // The wait pushed just before is gone: only the move remains at the front of first's plan.
    EXPECT_EQ(planOf(first), Lines{"em5::MoveAction (150)"});
    const auto& move = planned<em5::MoveAction>(first, 0);
    const auto& other = planned<em5::MoveAction>(second, 0);
    // Units listed together do not share one goal object; each move holds its own goal for the
    // same point.
    EXPECT_NE(move.getGoal(), other.getGoal());
    EXPECT_EQ(move.getMovementMode(), em5::MoveAction::MOVEMENT_MODE_RUN);
    EXPECT_EQ(move.getPath(), nullptr);
    EXPECT_EQ(move.getTimeLimit(), qsf::Time::ZERO);
    const auto& target = dynamic_cast<const qsf::ai::ReachSinglePointGoal&>(*move.getGoal()).getTargetPoint();
    EXPECT_EQ(target.position, glm::vec3(10.0f, 0.0f, 0.0f));
    EXPECT_FALSE(target.isIdealPosition);
    ASSERT_TRUE(target.orientation);
    // The orientation tokens are Euler angles in degrees: 90 comes back as π/2 radians on x,
    // within 1e-5.
    EXPECT_NEAR(qsf::EulerAngles::quaternionToEuler(*target.orientation).x, glm::radians(90.0f), 1e-5f);
    // One info line per entity the effect found in its list.
    EXPECT_EQ(logged(qsf::LOG_INFO), (Lines{"entity found", "entity found"}));

    // Five units a second: there after two seconds, facing the way the point says.
    runSeconds(1.0);
    runSeconds(1.0);
    runSeconds(1.0);
    // The unit stops exactly on the target and the finished move leaves the plan.
    EXPECT_EQ(positionOf(first), glm::vec3(10.0f, 0.0f, 0.0f));
    EXPECT_EQ(planOf(first), Lines{});
    const glm::quat facing = first.getComponent<qsf::TransformComponent>()->getRotation();
    EXPECT_NEAR(qsf::EulerAngles::quaternionToEuler(facing).x, glm::radians(90.0f), 1e-5f);
}

TEST_F(OndineActionEffectsTest, MoveActionWithUnknownModesAppendsWithTheDefaultMovement)
{
    qsf::Entity& unit = placeEntity(0.0f);
    wait(unit);
    // "AT_FRONT" and "SPRINT" are not known names: the move is appended behind the wait, priority
    // 100 as given, and the movement falls back to MOVEMENT_MODE_DEFAULT.
    run(Tokens{"MoveAction", id(unit), "AT_FRONT", "100", "1 0 0", "0 0 0", "SPRINT", "false"});
    EXPECT_EQ(planOf(unit), (Lines{"qsf::WaitAction (100)", "em5::MoveAction (100)"}));
    EXPECT_EQ(planned<em5::MoveAction>(unit, 1).getMovementMode(), em5::MoveAction::MOVEMENT_MODE_DEFAULT);

    // The default clears the plan first.
    run(Tokens{"MoveAction", id(unit)});
    // With only the entity given, the earlier wait and move are gone and a single new move
    // remains.
    EXPECT_EQ(planOf(unit), Lines{"em5::MoveAction (100)"});
    // When no mode is given the mode is this one, not MOVEMENT_MODE_DEFAULT.
    EXPECT_EQ(planned<em5::MoveAction>(unit, 0).getMovementMode(),
              em5::MoveAction::MOVEMENT_MODE_PLAYER_VEHICLE_ON_EMERGENCY_OPERATIONS);

    // A position with two numbers is refused before any change, so the plan at the end is still
    // the one move queued above.
    run(Tokens{"MoveAction", id(unit), "APPEND_TO_BACK", "100", "1 0"});
    run(Tokens{"MoveAction"});
    EXPECT_EQ(logged(), (Lines{"MoveActionEffect::Position \"1 0\" does not hold three numbers",
                               "MoveActionEffect::EntityList not found"}));
    EXPECT_EQ(planOf(unit), Lines{"em5::MoveAction (100)"});
}

TEST_F(OndineActionEffectsTest, ExecuteActionWithoutParametersPushesTheActionOfTheNamedId)
{
    qsf::Entity& unit = placeEntity(0.0f);
    wait(unit, 5);
    run(Tokens{"ExecuteActionWithoutParameters", "999 " + id(unit), "qsf::WaitAction", "APPEND_TO_BACK", "7",
               "false"});
    // APPEND_TO_BACK keeps the existing wait at priority 5 and adds the new one at 7 behind it.
    EXPECT_EQ(planOf(unit), (Lines{"qsf::WaitAction (5)", "qsf::WaitAction (7)"}));
    handler->SetStringVariable("action", "em5::PlayAudioAction");
    // The class name comes from a string variable; INSERT_AT_FRONT with the default priority 100
    // leaves only the new action in the plan.
    run(Tokens{"ExecuteActionWithoutParameters", id(unit), "svar(action", "INSERT_AT_FRONT"});
    EXPECT_EQ(planOf(unit), Lines{"em5::PlayAudioAction (100)"});

    // An unregistered class still empties the plan, and the action component warns with the name's
    // StringHash rather than the name itself.
    run(Tokens{"ExecuteActionWithoutParameters", id(unit), "em5::NoSuchAction"});
    EXPECT_EQ(planOf(unit), Lines{});
    EXPECT_EQ(logged(qsf::LOG_WARNING),
              Lines{"qsf::ActionComponent: no action is registered for the id " +
                    std::to_string(qsf::StringHash("em5::NoSuchAction").getHash())});
    // A missing action name and a missing entity list are each refused with their own error.
    run(Tokens{"ExecuteActionWithoutParameters", id(unit)});
    run(Tokens{"ExecuteActionWithoutParameters"});
    EXPECT_EQ(logged(), (Lines{"ExecuteActionWithoutParametersEffect::ActionName not found",
                               "ExecuteActionWithoutParametersEffect::EntityList not found"}));
}

TEST_F(OndineActionEffectsTest, ClearActionPlanAndRemoveActionUseOnlyExistingPlans)
{
    qsf::Entity& unit = placeEntity(0.0f);
    qsf::Entity& idle = placeEntity(1.0f);
    wait(unit);
    auto& actions = *unit.getComponent<qsf::ActionComponent>();
    actions.pushAction<em5::PlayAudioAction>(100);
    wait(unit, 50);
    actions.pushAction<em5::PlayAudioAction>(100);
    // Every WaitAction goes, at either priority, and both sounds stay in order; the idle entity
    // has no plan and is passed over without an error.
    run(Tokens{"RemoveAction", idText({&unit, &idle}), "qsf::WaitAction"});
    EXPECT_EQ(planOf(unit), (Lines{"em5::PlayAudioAction (100)", "em5::PlayAudioAction (100)"}));
    run(Tokens{"ClearActionPlan", "999 " + idText({&unit, &idle})});
    EXPECT_EQ(planOf(unit), Lines{});
    // Neither effect created an action component on an entity that had none.
    EXPECT_EQ(idle.getComponent<qsf::ActionComponent>(), nullptr);

    run(Tokens{"RemoveAction", id(unit)});
    run(Tokens{"RemoveAction"});
    run(Tokens{"ClearActionPlan"});
    EXPECT_EQ(logged(),
              (Lines{"RemoveActionEffect::ActionName not found", "RemoveActionEffect::EntityList not found",
                     "ClearActionPlanEffect::EntityList not found"}));
}

TEST_F(OndineActionEffectsTest, PlayAnimationClearsThePlanAndPlaysAcrossSimulatedTime)
{
    qsf::Entity& medic = placeEntity(0.0f);
    wait(medic);
    handler->SetNumericVariable("blend", 0.5f);
    // The three flags are: wait for the end, no looping, reversed. "blend" names a numeric
    // variable, so the blend time becomes 0.5 s.
    run(Tokens{"PlayAnimation", id(medic), "em5/skeleton/default/male_cheer", "true", "false", "true",
               "blend"});
    // This error is logged, yet the action is still queued: the plan holds only the animation at
    // priority 200, the wait having been cleared.
    EXPECT_EQ(logged(), Lines{"AssetProxy is nullptr"});
    EXPECT_EQ(planOf(medic), Lines{"em5::PlayAnimationAction (200)"});
    const auto& play = planned<em5::PlayAnimationAction>(medic, 0);
    EXPECT_EQ(play.getAnimation(), "em5/skeleton/default/male_cheer");
    EXPECT_TRUE(play.waitsForFinish());
    EXPECT_FALSE(play.isLooping());
    EXPECT_TRUE(play.isReversed());
    EXPECT_EQ(play.getBlendTime(), qsf::Time::fromSeconds(0.5));
    EXPECT_FALSE(play.getTime());

    // Start: the first step plays it; it lasts a second, and the action waits for its end.
    runSeconds(0.25);
    const auto* mesh = medic.getComponent<qsf::MeshAnimationComponent>();
    EXPECT_EQ(mesh->getCurrentAnimation(), "em5/skeleton/default/male_cheer");
    // At 0.75 s the one-second animation is still current and the action still waits.
    runSeconds(0.5);
    EXPECT_EQ(mesh->getCurrentAnimation(), "em5/skeleton/default/male_cheer");
    EXPECT_EQ(planOf(medic), Lines{"em5::PlayAnimationAction (200)"});
    runSeconds(0.5);
    // At 1.25 s the animation has ended, and on the next step, at 1.5 s, the action leaves the
    // plan.
    EXPECT_EQ(mesh->getCurrentAnimation(), "");
    runSeconds(0.25);
    EXPECT_EQ(planOf(medic), Lines{});
    EXPECT_EQ(shownWith("ANIMATION"),
              (Lines{"[ANIMATION] play em5/skeleton/default/male_cheer on entity " + id(medic) +
                         ", blended over 0.5 s, reversed",
                     "[ANIMATION] end em5/skeleton/default/male_cheer on entity " + id(medic)}));

    // Without waiting the action ends at once while the animation plays on.
    run(Tokens{"PlayAnimation", id(medic), "cheer"});
    // Given only a name, the action does not wait: it is gone after one step while "cheer" keeps
    // playing.
    runSeconds(0.25);
    EXPECT_EQ(planOf(medic), Lines{});
    EXPECT_EQ(mesh->getCurrentAnimation(), "cheer");

    // Played again, an animation restarts in its old channel; a waiting action waits for the new end.
    host().getShownEvents().clear();
    run(Tokens{"PlayAnimation", id(medic), "em5/skeleton/default/male_cheer", "true", "false"});
    // Still current at 0.75 s; the waiting action runs until the new end, so the plan is empty
    // only at 1.5 s.
    runSeconds(0.75);
    EXPECT_EQ(mesh->getCurrentAnimation(), "em5/skeleton/default/male_cheer");
    EXPECT_EQ(planOf(medic), Lines{"em5::PlayAnimationAction (200)"});
    runSeconds(0.75);
    EXPECT_EQ(planOf(medic), Lines{});
    // The replaced "cheer" ends when the new animation starts over it, before the waited animation
    // itself ends.
    EXPECT_EQ(shownWith("ANIMATION"),
              (Lines{"[ANIMATION] play em5/skeleton/default/male_cheer on entity " + id(medic),
                     "[ANIMATION] end cheer on entity " + id(medic),
                     "[ANIMATION] end em5/skeleton/default/male_cheer on entity " + id(medic)}));

    // A waiting action's playback ends when the animation is played over it.
    run(Tokens{"PlayAnimation", id(medic), "cheer", "true"});
    runSeconds(0.25);
    // Played straight through the helper, not through the effect, the same animation takes over
    // the channel, and the waiting action ends one step later.
    em5::AnimationHelper(medic).playAnimation("cheer", false, false, qsf::Time::ZERO);
    runSeconds(0.25);
    EXPECT_EQ(planOf(medic), Lines{});
    EXPECT_EQ(mesh->getCurrentAnimation(), "cheer");

    log().clear();
    // A missing animation name and a missing entity list are each reported with their own line.
    run(Tokens{"PlayAnimation", id(medic)});
    run(Tokens{"PlayAnimation"});
    EXPECT_EQ(logged(), (Lines{"PlayAnimationEffect::Animation was not found",
                               "PlayAnimationEffect::EntityList was not found"}));
}

TEST_F(OndineActionEffectsTest, SupervisorAndMouseCursorNeedTheGameGui)
{
    // Outside game mode the supervisor message is dropped without any log line, while the two
    // cursor effects each log an error.
    run(Tokens{"ShowSupervisor", "supervisor/harbour"});
    run(Tokens{"ChangeMouseIcon", "hand"});
    run(Tokens{"ResetMouseIcon"});
    EXPECT_EQ(logged(), (Lines{"ChangeMouseIconEffect: there is no game GUI to set the cursor hand",
                               "ResetMouseIconEffect: there is no game GUI to reset the cursor of"}));
    EXPECT_EQ(host().getShownEvents().getLines(), Lines{});

    // In game mode the game GUI exists, so all three effects take effect.
    host().setMode(qsf::HostMode::GAME);
    log().clear();
    host().getShownEvents().clear();
    run(Tokens{"ShowSupervisor", "supervisor/harbour"});
    // The extra "true" plays the message as audio only.
    run(Tokens{"ShowSupervisor", "supervisor/fire", "true"});
    handler->SetStringVariable("cursor", "hand");
    run(Tokens{"ChangeMouseIcon", "svar(cursor"});
    // The cursor is read back from the ZavudavorEda instance; resetting sets it to the empty text.
    EXPECT_EQ(em5::ZavudavorEda::getInstance()->getMouseCursor(), "hand");
    run(Tokens{"ResetMouseIcon"});
    EXPECT_EQ(em5::ZavudavorEda::getInstance()->getMouseCursor(), "");
    EXPECT_EQ(host().getShownEvents().getLines(),
              (Lines{"[SUPERVISOR] supervisor/harbour", "[SUPERVISOR] supervisor/fire (audio only)",
                     "[GUI] mouse cursor: icon hand", "[GUI] mouse cursor: default"}));

    handler->SetStringVariable("cursor", "no_icon");
    // "no_icon" is refused as an unknown icon, and a supervisor effect without a path is refused
    // as well.
    run(Tokens{"ChangeMouseIcon", "svar(cursor"});
    run(Tokens{"ShowSupervisor"});
    EXPECT_EQ(logged(), (Lines{"ChangeMouseIconEffect::Icon not found",
                               "ShowSupervisorEffect::MessagePath was not found"}));
}

} // namespace
