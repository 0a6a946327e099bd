/*
 * Walks a unit through using equipment on a target, as a state machine in updateAction. State 0
 * may queue a move, 1 checks range and queues a turn, 2 announces "0" and raises the priority, and
 * 3 to 5 run up to three animation stages through updateStage. Any later state hides the progress
 * bar and ends. Init parses the animation list and pins the target by creation number. The
 * destructor hands animation control back to the person component.
 */
#include "action/UseEquipmentAction.h"

#include "plugin/ReflectedClassBuilders.h"
#include "scenario/runtime/ParameterReader.h"

#include "em5/action/MoveAction.h"
#include "em5/component/PersonComponent.h"
#include "em5/component/StatusOverlayComponent.h"
#include "em5/game/animation/AnimationHelper.h"
#include "qsf/Qsf.h"
#include "qsf/ai/ReachObjectGoal.h"
#include "qsf/base/StringHash.h"
#include "qsf/logic/ActionComponent.h"
#include "qsf/logic/action/TurnToAction.h"
#include "qsf/map/EntityHelper.h"
#include "qsf/map/Map.h"
#include "qsf/message/MessageConfiguration.h"
#include "qsf/message/MessageParameters.h"
#include "qsf/renderer/animation/MeshAnimationComponent.h"

#include <boost/algorithm/string/classification.hpp>
#include <boost/algorithm/string/split.hpp>

#include <glm/geometric.hpp>

#include <utility>

namespace script
{

namespace
{
// For the pushed move and turn actions; both go in at the front, so they run before this action
// resumes.
constexpr std::uint32_t APPROACH_PRIORITY = 100;
// Equal to BLOCKING_ACTION_PRIORITY in MouseClickDummyCommand, so once work starts checkCaller
// rejects this unit.
constexpr std::uint32_t WORKING_PRIORITY = 200;
constexpr float TURN_DEGREES_PER_SECOND = 270.0f;
// States 3, 4 and 5 map to stages 0, 1 and 2.
constexpr std::uint32_t FIRST_STAGE_STATE = 3;

std::vector<std::string> splitCompressed(const std::string& text, const char* separator)
{
    std::vector<std::string> parts;
    // token_compress_on merges runs of separators, so "a  b" gives "a" and "b"; a leading or
    // trailing separator still yields an empty first or last piece.
    boost::split(parts, text, boost::is_any_of(separator), boost::token_compress_on);
    return parts;
}
} // namespace

UseEquipmentAction::UseEquipmentAction() : qsf::Action(ACTION_ID) {}

UseEquipmentAction::~UseEquipmentAction()
{
    qsf::Qsf* qsf = qsf::Qsf::instance();
    // Null while the entity itself goes away.
    qsf::Entity* own = qsf != nullptr ? qsf->getMainMap().getEntityById(getEntityId()) : nullptr;
    if (own == nullptr)
    {
        return;
    }
    // Runs on every end of the action while the entity lives, whether it was cut short or
    // completed.
    if (auto* person = own->getComponent<em5::PersonComponent>(); person != nullptr)
    {
        person->preventUpdateAnimations(false);
        person->clearAnimation();
    }
    // A bar shown when the action is cut short stays; only the last stage hides it.
}

void UseEquipmentAction::declareCampClass()
{
    script::declareDefaultConstructedClass<UseEquipmentAction>(
        "script::UseEquipmentAction", "script::UseEquipmentAction", "script::UseEquipmentAction");
}

void UseEquipmentAction::Init(std::uint64_t targetId_, std::string animations_, std::string message_,
                              float maxDistance_, bool moveToTarget_, std::string targetPointProvider_,
                              float totalAnimationTime_)
{
    targetId = targetId_;
    // Lets getKeptEntity reject a different entity that later reuses targetId.
    targetCreationNumber = getMap().getCreationNumberById(targetId);
    animations = std::move(animations_);
    message = std::move(message_);
    maxDistance = maxDistance_;
    moveToTarget = moveToTarget_;
    targetPointProvider = std::move(targetPointProvider_);
    totalAnimationTime = totalAnimationTime_;

    // Cleared so a second Init does not append to an earlier list.
    animationList.clear();
    // Example: "use,2 idle" gives the steps {use, 2} and {idle, 1}.
    for (const std::string& piece : splitCompressed(animations, " "))
    {
        const std::vector<std::string> parts = splitCompressed(piece, ",");
        AnimationStep step;
        step.name = getParameter<std::string>(parts, 0, "no_animation", "", "");
        // Without a ",count" part the step plays once.
        step.repeatCount = parts.size() >= 2 ? getParameter<int>(parts, 1, 1, "", "") : 1;
        animationList.push_back(std::move(step));
    }
}

qsf::action::Result UseEquipmentAction::updateAction(const qsf::Clock& clock)
{
    // A destroyed or replaced target ends the action in any state, without an announcement.
    qsf::Entity* target = getMap().getKeptEntity(targetId, targetCreationNumber);
    if (target == nullptr)
    {
        return qsf::action::RESULT_DONE;
    }
    qsf::Entity& own = getEntity();
    const float distance =
        glm::distance(qsf::EntityHelper(*target).getPosition(), qsf::EntityHelper(own).getPosition());
    switch (state)
    {
    case 0:
        // Without moveToTarget, or when already in range, nothing is queued and the next update
        // checks range straight away.
        if (moveToTarget && distance > maxDistance)
        {
            getComponent()
                .pushAction<em5::MoveAction>(APPROACH_PRIORITY, qsf::action::INSERT_AT_FRONT)
                .init(new qsf::ai::ReachObjectGoal(own, *target, qsf::StringHash(targetPointProvider), true),
                      em5::MoveAction::UNINITIALIZED_MOVEMENT_MODE, nullptr, qsf::Time::ZERO);
        }
        state = 1;
        return qsf::action::RESULT_CONTINUE;
    case 1:
        // Measured again after any move: a unit still out of range ends without announcing
        // anything.
        if (distance > maxDistance)
        {
            return qsf::action::RESULT_DONE;
        }
        getComponent()
            .pushAction<qsf::TurnToAction>(APPROACH_PRIORITY, qsf::action::INSERT_AT_FRONT)
            .init(targetId, false, TURN_DEGREES_PER_SECOND);
        state = 2;
        return qsf::action::RESULT_CONTINUE;
    case 2:
        // '0' marks the start of work; the stages then send '1', '2' and '3'.
        announce('0');
        setPriority(WORKING_PRIORITY);
        state = FIRST_STAGE_STATE;
        return qsf::action::RESULT_CONTINUE;
    case 3:
    case 4:
    case 5:
        // Example: state 4 runs stage 1.
        return updateStage(own, state - FIRST_STAGE_STATE, clock);
    default:
        // State 6 follows the third stage's announcement; the bar is hidden only when one was
        // shown.
        if (totalAnimationTime > 0.0f)
        {
            em5::StatusOverlayComponent::hideBarOverlay(own, em5::StatusOverlayComponent::BAR_TYPE_PROGRESS);
        }
        return qsf::action::RESULT_DONE;
    }
}

qsf::action::Result UseEquipmentAction::updateStage(qsf::Entity& own, std::size_t stage,
                                                    const qsf::Clock& clock)
{
    // Time counts only in the stage states, not during the approach.
    elapsedTime += clock.getTimePassed();
    if (totalAnimationTime > 0.0f)
    {
        // Example: 3 s elapsed of a 6 s total shows 0.5; nothing caps the value at 1.
        showProgress(own);
    }
    // Each repetition waits for the previous animation to finish.
    if (isCurrentAnimationPlaying(own))
    {
        return qsf::action::RESULT_CONTINUE;
    }
    // A stage with no step (fewer than three given) or with its count used up goes straight to its
    // announcement; with two steps, stage 2 sends '3' on its first update.
    if (stage < animationList.size() && animationList[stage].repeatCount > 0)
    {
        AnimationStep& step = animationList[stage];
        const qsf::MeshAnimationChannel* channel =
            em5::AnimationHelper(own).playAnimation(step.name, false, false, qsf::Time::ZERO);
        // When playAnimation returns null, nothing is tracked, so the next update tries the next
        // repetition at once.
        currentAnimation = channel != nullptr ? std::optional<std::string>(step.name) : std::nullopt;
        // The count drops whether or not the animation started.
        --step.repeatCount;
        return qsf::action::RESULT_CONTINUE;
    }
    announce(static_cast<char>('1' + stage));
    // After stage 2 this makes state 6, which reaches the default branch.
    ++state;
    return qsf::action::RESULT_CONTINUE;
}

bool UseEquipmentAction::isCurrentAnimationPlaying(const qsf::Entity& own) const
{
    if (!currentAnimation)
    {
        return false;
    }
    // The mesh keeps one channel per animation for as long as it lives.
    const auto* mesh = own.getComponent<qsf::MeshAnimationComponent>();
    const qsf::MeshAnimationChannel* channel =
        mesh != nullptr ? mesh->getAnimationChannel(qsf::AssetProxy(*currentAnimation)) : nullptr;
    // A missing mesh component or channel counts as finished, so the stage moves on.
    return channel != nullptr && !channel->isFinished();
}

void UseEquipmentAction::showProgress(qsf::Entity& own)
{
    em5::StatusOverlayComponent::showBarOverlay(own, em5::StatusOverlayComponent::BAR_TYPE_PROGRESS,
                                                static_cast<float>(elapsedTime.getSeconds()) /
                                                    totalAnimationTime);
}

void UseEquipmentAction::announce(char digit) const
{
    qsf::Qsf* qsf = qsf::Qsf::instance();
    // Without a framework instance no message is sent.
    if (qsf == nullptr)
    {
        return;
    }
    qsf::MessageParameters parameters;
    // Example: a message "Pump" in stage 1 sends "Pump2".
    parameters.setParameter("Message", message + digit);
    // Keyed by the hash of MESSAGE_NAME, with this entity's id and the target id as the filters.
    qsf->getMessageSystem().emitMessage(
        qsf::MessageConfiguration(qsf::StringHash(MESSAGE_NAME), getEntityId(), targetId), parameters);
}

} // namespace script
