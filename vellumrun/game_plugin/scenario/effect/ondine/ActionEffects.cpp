/*
 * Parses and runs the scripts' action, sound, animation, supervisor and mouse-cursor effects. Each
 * create function turns tokens into a record whose Parameter fields keep their text. Later, each
 * ScenarioEffects_Ondine member compares that text with its placeholder default, resolves
 * variables and, for entity effects, walks the named list and pushes to or clears each entity's
 * action plan. Sounds and animations go to the back of the plan at fixed priorities. Moves and
 * named actions use the priority and insertion mode from the script. A placeholder value ends an
 * effect before any entity is touched.
 */
#include "scenario/effect/ondine/ActionEffects.h"

#include "plugin/Log.h"
#include "scenario/effect/ActionPushing.h"
#include "scenario/effect/EffectHelpers.h"
#include "scenario/effect/ondine/OndineHelpers.h"
#include "scenario/effect/ondine/ScenarioEffects_Ondine.h"
#include "scenario/runtime/ScenarioHandler.h"
#include "scenario/runtime/TextTables.h"

#include "em5/action/MoveAction.h"
#include "em5/action/PlayAnimationAction.h"
#include "em5/action/PlayAudioAction.h"
#include "em5/application/ZavudavorEda.h"
#include "em5/hint/HintHelper.h"
#include "qsf/Qsf.h"
#include "qsf/ai/ReachSinglePointGoal.h"
#include "qsf/asset/AssetProxy.h"
#include "qsf/base/StringHash.h"
#include "qsf/logic/ActionComponent.h"
#include "qsf/logic/TargetPoint.h"
#include "qsf/time/Time.h"

#include <boost/none.hpp>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace script
{

namespace ondine
{

namespace
{
// This help text is shared by the two effects that take an insertion mode. It names the modes a
// script may give.
const char* const INSERTION_MODES =
    "APPEND_TO_BACK, INSERT_AT_FRONT, INSERT_BEFORE_CURRENT or REPLACE_WHOLE_PLAN";
} // namespace

// Only token 1 is read. The sound is later played through the map's core entity, not at any
// position.
Effect* createPlayGlobalSound(const Tokens& tokens)
{
    auto* record = newRecord<PlayGlobalSoundEffect>(
        "Actions", "Play a global sound by using the Core Entity (Entity with the id = 0)");
    record->globalSoundFile = readText(tokens, 1, "no_file", "GlobalSoundFile", "LocalAssetName + .ogg");
    return record;
}

// Tokens 1 to 7 are read in order: list, insertion mode, priority, position, rotation, movement
// mode and clear flag. Position and rotation stay "x y z" text until the effect runs.
Effect* createMoveAction(const Tokens& tokens)
{
    auto* record = newRecord<MoveActionEffect>("Actions", "Execute moveAction");
    record->entityList = readText(tokens, 1, "no_list", "EntityList", "the units");
    record->insertionMode = readText(tokens, 2, "APPEND_TO_BACK", "InsertionMode", INSERTION_MODES);
    record->priority = readInt(tokens, 3, 100, "Priority", "priority of the action");
    record->position = readText(tokens, 4, "0 0 0", "Position", "target position \"x y z\"");
    record->rotation =
        readText(tokens, 5, "0 0 0", "Rotation", "target rotation \"x y z\", Euler angles in degrees");
    record->movementMode = readText(tokens, 6, "MOVEMENT_MODE_PLAYER_VEHICLE_ON_EMERGENCY_OPERATIONS",
                                    "MovementMode", "movement mode name, e.g. MOVEMENT_MODE_RUN");
    record->clearListBefore = readFlag(tokens, 7, true, "ClearListBefore");
    return record;
}

// The action is given by its id name as text. It is hashed only when the effect runs, after
// variables are resolved.
Effect* createExecuteActionWithoutParameters(const Tokens& tokens)
{
    auto* record = newRecord<ExecuteActionWithoutParametersEffect>(
        "Actions", "Execute an action without any parameters");
    record->entityList = readText(tokens, 1, "no_list", "EntityList", "the units");
    record->actionName = readText(tokens, 2, "no_action", "ActionName", "the action's id name");
    record->insertionMode = readText(tokens, 3, "APPEND_TO_BACK", "InsertionMode", INSERTION_MODES);
    record->priority = readInt(tokens, 4, 100, "Priority", "priority of the action");
    record->clearListBefore = readFlag(tokens, 5, true, "ClearListBefore");
    return record;
}

Effect* createClearActionPlan(const Tokens& tokens)
{
    auto* record =
        newRecord<ClearActionPlanEffect>("Actions", "Clear the actionPlan for an entity or an entityList");
    record->entityList = readText(tokens, 1, "no_list", "EntityList", "the units");
    return record;
}

Effect* createRemoveAction(const Tokens& tokens)
{
    auto* record = newRecord<RemoveActionEffect>(
        "Actions", "Remove an action from the actionPlan of an entity or an entityList");
    record->entityList = readText(tokens, 1, "no_list", "EntityList", "the units");
    record->actionName =
        readText(tokens, 2, "no_action", "ActionName", "the id name of the actions to remove");
    return record;
}

// Here Loop is token 3 and waitForFinish is token 4. This is the reverse of the order
// PlayAnimation uses.
Effect* createPlayLocalSound(const Tokens& tokens)
{
    auto* record = newRecord<PlayLocalSoundEffect>("Actions", "Play a sound, which is added to an entity");
    record->entityList = readText(tokens, 1, "no_list", "EntityList", "the entities that play the sound");
    record->audiofile = readText(tokens, 2, "no_file", "Audiofile", "path of the audio file, ending in .ogg");
    record->loop = readFlag(tokens, 3, false, "Loop");
    record->waitForFinish = readFlag(tokens, 4, false, "waitForFinish",
                                     "If true you can detach the soundsource by clearing the Actionplan");
    return record;
}

// waitForFinish comes before Loop here. BlendTime is kept as text, so a script can give a numeric
// variable instead of a number.
Effect* createPlayAnimation(const Tokens& tokens)
{
    auto* record = newRecord<PlayAnimationEffect>("Actions", "The caller will perform an animtion");
    record->entityList = readText(tokens, 1, "no_list", "EntityList", "the entities that play the animation");
    record->animation = readText(tokens, 2, "no_animation", "Animation",
                                 "the animation asset's name, e.g. em5/skeleton/default/male_cheer");
    record->waitForFinish = readFlag(tokens, 3, false, "waitForFinish");
    record->loop = readFlag(tokens, 4, false, "Loop");
    record->reverse = readFlag(tokens, 5, false, "Reverse");
    record->blendTime = readText(tokens, 6, "0", "BlendTime", "Must be greater or equal 0");
    return record;
}

Effect* createShowSupervisor(const Tokens& tokens)
{
    auto* record = newRecord<ShowSupervisorEffect>("GUI", "Show the supervisor window and sends a message");
    record->messagePath = readText(tokens, 1, "no_string", "MessagPath", "path of the supervisor message");
    record->audioOnly = readFlag(tokens, 2, false, "AudioOnly");
    return record;
}

Effect* createChangeMouseIcon(const Tokens& tokens)
{
    auto* record = newRecord<ChangeMouseIconEffect>("GUI", "Change the mouseIcon");
    record->mouseIcon = readText(tokens, 1, "no_icon", "MouseIcon", "name of the new mouse cursor");
    return record;
}

// This factory reads no tokens; the record carries only its category and help text.
Effect* createResetMouseIcon(const Tokens&)
{
    return newRecord<ResetMouseIconEffect>("GUI", "Reset the mouseIcon to normal mouseIcon");
}

} // namespace ondine

namespace
{
// These priorities are fixed. A sound always goes in at 100 and an animation at 200, whatever the
// script says.
constexpr std::uint32_t SOUND_PRIORITY = 100;
constexpr std::uint32_t ANIMATION_PRIORITY = 200;

// Sounds and animations go to the back of the plan.
constexpr std::uint32_t TO_THE_BACK = qsf::action::APPEND_TO_BACK;

// The entity's sound: at it, spatial, looping and waited for as the script says.
void pushSound(qsf::Entity& entity, const std::string& file, const qsf::Entity* at, bool loop,
               bool waitForFinish)
{
    // init runs only when a PlayAudioAction was pushed. A null return means nothing more is done
    // for that entity.
    if (auto* sound = pushActionById<em5::PlayAudioAction>(entity, SOUND_PRIORITY, TO_THE_BACK);
        sound != nullptr)
    {
        // The fourth argument is true exactly when a source entity is given. Global sounds (at ==
        // nullptr) therefore play without a position.
        sound->init(file, at, at != nullptr, loop, waitForFinish, boost::none, false);
    }
}
} // namespace

void ScenarioEffects_Ondine::PlayGlobalSound(ondine::PlayGlobalSoundEffect& record, const EffectContext&)
{
    // An empty optional means the file text was left at no_file. resolvedUnless is given the
    // message for that case.
    const std::optional<std::string> file = ondine::resolvedUnless(
        *handler, record.globalSoundFile, "no_file", "PlayGlobalSoundEffect::AudioFile not found");
    if (!file)
    {
        return;
    }
    // The core entity of the main map carries global sounds. A map without one logs an error and
    // plays nothing.
    qsf::Entity* core = findMainMapEntity(qsf::Map::CORE_ENTITY_ID);
    if (core == nullptr)
    {
        VELLUMRUN_LOG(qsf::LOG_ERROR, "PlayGlobalSoundEffect: the map has no core entity to play " << *file);
        return;
    }
    // The sound has no source entity, does not loop and is waited for.
    pushSound(*core, *file, nullptr, false, true);
}

void ScenarioEffects_Ondine::PlayLocalSound(ondine::PlayLocalSoundEffect& record, const EffectContext&)
{
    // The list is checked before the file, so a missing list is reported first even when both are
    // missing.
    if (ondine::missing(record.entityList, "no_list", "PlayLocalSoundEffect::EntityList was not found"))
    {
        return;
    }
    const std::optional<std::string> file = ondine::resolvedUnless(
        *handler, record.audiofile, "no_file", "PlayLocalSoundEffect::Audiofile was not found");
    if (!file)
    {
        return;
    }
    // Each entity plays the sound at itself, so a list of three entities pushes three separate
    // audio actions.
    forEachEntity(*handler, record.entityList,
                  [&](qsf::Entity& entity)
                  { pushSound(entity, *file, &entity, record.loop, record.waitForFinish); });
}

void ScenarioEffects_Ondine::MoveAction(ondine::MoveActionEffect& record, const EffectContext&)
{
    if (ondine::missing(record.entityList, "no_list", "MoveActionEffect::EntityList not found"))
    {
        return;
    }
    glm::vec3 position;
    glm::vec3 degrees;
    // The checks short-circuit, so the first failing one ends the effect and the rest do not run.
    // No unit is touched unless both vectors parse and are finite.
    if (!ondine::readVectorOrLog(*handler, record.position, "MoveActionEffect::Position", position) ||
        !ondine::readVectorOrLog(*handler, record.rotation, "MoveActionEffect::Rotation", degrees) ||
        !finiteOrRefused(record, position) || !finiteOrRefused(record, degrees))
    {
        return;
    }
    // One target for every unit; each gets a goal of its own.
    const qsf::logic::TargetPoint target(position, false, 0.0f, 0.0f, rotationFromDegrees(degrees));
    forEachEntity(*handler, record.entityList,
                  [&](qsf::Entity& unit)
                  {
                      VELLUMRUN_LOG(qsf::LOG_INFO, "entity found");
                      // getOrCreateComponent gives every listed entity an ActionComponent, even
                      // one that had none before.
                      auto& actions = *unit.getOrCreateComponent<qsf::ActionComponent>();
                      if (record.clearListBefore)
                      {
                          // Clearing happens per unit, just before that unit's move is pushed.
                          actions.clearPlan();
                      }
                      // The unique_ptr owns the goal until release hands it to init. If no
                      // MoveAction is pushed, the goal is destroyed at the end of this lambda.
                      auto goal = std::make_unique<qsf::ai::ReachSinglePointGoal>(target);
                      // Both modes are resolved again for each unit, so the variables are read
                      // once per entity.
                      const std::uint32_t movementMode =
                          parseMovementMode(handler->ReplaceStringVariable(record.movementMode.text()));
                      const std::uint32_t insertionMode = insertionModeOf(*handler, record.insertionMode);
                      // The cast wraps a negative priority, so -1 becomes 4294967295.
                      if (auto* move = pushActionById<em5::MoveAction>(
                              actions, static_cast<std::uint32_t>(record.priority), insertionMode);
                          move != nullptr)
                      {
                          move->init(goal.release(), movementMode, nullptr, qsf::Time::ZERO);
                      }
                  });
}

void ScenarioEffects_Ondine::ExecuteActionWithoutParameters(
    ondine::ExecuteActionWithoutParametersEffect& record, const EffectContext&)
{
    if (ondine::missing(record.entityList, "no_list",
                        "ExecuteActionWithoutParametersEffect::EntityList not found"))
    {
        return;
    }
    const std::optional<std::string> actionName =
        ondine::resolvedUnless(*handler, record.actionName, "no_action",
                               "ExecuteActionWithoutParametersEffect::ActionName not found");
    if (!actionName)
    {
        return;
    }
    // The name is hashed once. Every unit gets the action whose id is this hash.
    const qsf::StringHash actionId(*actionName);
    forEachEntity(*handler, record.entityList,
                  [&](qsf::Entity& unit)
                  {
                      auto& actions = *unit.getOrCreateComponent<qsf::ActionComponent>();
                      if (record.clearListBefore)
                      {
                          actions.clearPlan();
                      }
                      // Unlike MoveAction, the pushed action gets no init call and the return
                      // value is not used.
                      actions.pushActionById(actionId, static_cast<std::uint32_t>(record.priority),
                                             static_cast<qsf::action::InsertionMode>(
                                                 insertionModeOf(*handler, record.insertionMode)));
                  });
}

void ScenarioEffects_Ondine::ClearActionPlan(ondine::ClearActionPlanEffect& record, const EffectContext&)
{
    if (ondine::missing(record.entityList, "no_list", "ClearActionPlanEffect::EntityList not found"))
    {
        return;
    }
    // Only the plan is emptied; nothing else about the entity is changed here.
    forEachPlan(*handler, record.entityList,
                [](qsf::Entity&, qsf::ActionComponent& actions) { actions.clearPlan(); });
}

void ScenarioEffects_Ondine::RemoveAction(ondine::RemoveActionEffect& record, const EffectContext&)
{
    if (ondine::missing(record.entityList, "no_list", "RemoveActionEffect::EntityList not found"))
    {
        return;
    }
    const std::optional<std::string> actionName = ondine::resolvedUnless(
        *handler, record.actionName, "no_action", "RemoveActionEffect::ActionName not found");
    if (!actionName)
    {
        return;
    }
    // The hash converts to the 32-bit type id that is compared with each action's getTypeId.
    const std::uint32_t typeId = qsf::StringHash(*actionName);
    forEachPlan(*handler, record.entityList,
                [typeId](qsf::Entity&, qsf::ActionComponent& actions)
                {
                    // Gathered first: removing changes the plan being looked at.
                    std::vector<const qsf::Action*> matching;
                    for (const qsf::Action* action : actions.getPlan().getActions())
                    {
                        if (action->getTypeId() == typeId)
                        {
                            matching.push_back(action);
                        }
                    }
                    // Every action of that type is removed, not only the first.
                    for (const qsf::Action* action : matching)
                    {
                        actions.removeAction(*action);
                    }
                });
}

void ScenarioEffects_Ondine::PlayAnimation(ondine::PlayAnimationEffect& record, const EffectContext&)
{
    if (ondine::missing(record.entityList, "no_list", "PlayAnimationEffect::EntityList was not found"))
    {
        return;
    }
    const std::optional<std::string> animation = ondine::resolvedUnless(
        *handler, record.animation, "no_animation", "PlayAnimationEffect::Animation was not found");
    if (!animation)
    {
        return;
    }
    // A missing asset is only logged. The animation is still pushed to every entity.
    if (qsf::AssetProxy(*animation).getAsset() == nullptr)
    {
        VELLUMRUN_LOG(qsf::LOG_ERROR, "AssetProxy is nullptr");
    }
    forEachEntity(*handler, record.entityList,
                  [&](qsf::Entity& entity)
                  {
                      auto& actions = *entity.getOrCreateComponent<qsf::ActionComponent>();
                      // The plan is always cleared, with no flag to keep it, so the animation
                      // replaces whatever the entity was doing.
                      actions.clearPlan();
                      // The blend time is read again for each entity. A variable used here is
                      // therefore read once per entity.
                      const qsf::Time blendTime = durationFromSeconds(record.blendTime.number(*handler));
                      if (auto* play = pushActionById<em5::PlayAnimationAction>(actions, ANIMATION_PRIORITY,
                                                                                TO_THE_BACK);
                          play != nullptr)
                      {
                          // The arguments go in this order: waitForFinish, loop, reverse, blend
                          // time.
                          play->init(*animation, record.waitForFinish, record.loop, record.reverse, blendTime,
                                     boost::none);
                      }
                  });
}

void ScenarioEffects_Ondine::ShowSupervisor(ondine::ShowSupervisorEffect& record, const EffectContext&)
{
    const std::optional<std::string> messagePath = ondine::resolvedUnless(
        *handler, record.messagePath, "no_string", "ShowSupervisorEffect::MessagePath was not found");
    if (!messagePath)
    {
        return;
    }
    // AudioOnly is passed through unchanged.
    em5::HintHelper::showSupervisorMessage(*messagePath, record.audioOnly);
}

void ScenarioEffects_Ondine::ChangeMouseIcon(ondine::ChangeMouseIconEffect& record, const EffectContext&)
{
    const std::optional<std::string> icon = ondine::resolvedUnless(*handler, record.mouseIcon, "no_icon",
                                                                   "ChangeMouseIconEffect::Icon not found");
    if (!icon)
    {
        return;
    }
    // getInstance may give null. In that case an error is logged and the cursor is not changed.
    em5::ZavudavorEda* gui = em5::ZavudavorEda::getInstance();
    if (gui == nullptr)
    {
        VELLUMRUN_LOG(qsf::LOG_ERROR,
                      "ChangeMouseIconEffect: there is no game GUI to set the cursor " << *icon);
        return;
    }
    gui->setMouseCursor(*icon);
}

void ScenarioEffects_Ondine::ResetMouseIcon(ondine::ResetMouseIconEffect&, const EffectContext&)
{
    // No parameters are read. Only the GUI instance is needed, with the same null check as
    // ChangeMouseIcon.
    em5::ZavudavorEda* gui = em5::ZavudavorEda::getInstance();
    if (gui == nullptr)
    {
        VELLUMRUN_LOG(qsf::LOG_ERROR, "ResetMouseIconEffect: there is no game GUI to reset the cursor of");
        return;
    }
    gui->resetMouseCursor();
}

} // namespace script
