/*
 * A single command standing in for every scripted mouse-click command. checkContext picks the
 * highest-priority armed command state that the caller's ScenarioCommandableComponent has, and
 * stores its name, priority and icon. execute either emits a command-used message here, or, on the
 * host for another player's unit, sends that player every distinct command hash the unit has.
 * commandName carries the choice from checkContext to execute. checkCaller rejects units whose
 * current action priority is 200 or more.
 */
#include "command/MouseClickDummyCommand.h"

#include "component/ScenarioCommandableComponent.h"
#include "multiplayer/Peers.h"
#include "multiplayer/ScriptHandler.h"
#include "plugin/Log.h"
#include "plugin/ReflectedClassBuilders.h"
#include "scenario/condition/ScenarioMessageReciever.h"
#include "scenario/runtime/MapScriptManager.h"
#include "scenario/runtime/MouseClickCommandState.h"
#include "scenario/runtime/TruncatedNumber.h"

#include "em5/component/CommandableComponent.h"
#include "em5/game/Game.h"
#include "em5/network/OperationMessageHandler.h"
#include "qsf/Qsf.h"
#include "qsf/base/StringHash.h"
#include "qsf/logic/ActionComponent.h"
#include "qsf/message/MessageConfiguration.h"

#include <cstdint>
#include <string>
#include <unordered_set>
#include <vector>

namespace script
{

namespace
{

// Equal to UseEquipmentAction's working priority.
constexpr std::uint32_t BLOCKING_ACTION_PRIORITY = 200;

// The player that owns the unit, taken as a signed number: above 0 for another player's unit.
std::int32_t ownerOf(const em5::CommandableComponent& commandable)
{
    return static_cast<std::int32_t>(commandable.getPlayerId());
}

void emitCommandUsed(const std::string& commandName)
{
    if (qsf::Qsf* host = qsf::Qsf::instance(); host != nullptr)
    {
        // Keyed by the hash of COMMAND_USED_MESSAGE, with the hash of the command's name as the
        // filter.
        host->getMessageSystem().emitMessage(qsf::MessageConfiguration(
            qsf::StringHash(ScenarioMessageReciever::COMMAND_USED_MESSAGE).getHash(),
            qsf::StringHash(commandName).getHash()));
    }
}

} // namespace

// Uses this class's own id; CommandbarButton1 passes its id through the second constructor.
MouseClickDummyCommand::MouseClickDummyCommand(qsf::game::CommandManager* commandManager)
    : MouseClickDummyCommand(commandManager, COMMAND_ID)
{
}

MouseClickDummyCommand::MouseClickDummyCommand(qsf::game::CommandManager* commandManager,
                                               std::uint32_t commandId)
    : em5::Command(commandManager, commandId)
{
}

void MouseClickDummyCommand::declareCampClass()
{
    script::declareCommandClass<MouseClickDummyCommand>(
        "script::MouseClickDummyCommand", "script::MouseClickDummyCommand",
        "A dummy which collects the priorities from scripted commands and is able to block them");
}

bool MouseClickDummyCommand::checkCaller(qsf::Entity& caller)
{
    const auto* actions = caller.getComponent<qsf::ActionComponent>();
    // A caller without an action component is rejected.
    return actions != nullptr && actions->getCurrentPriority() < BLOCKING_ACTION_PRIORITY;
}

bool MouseClickDummyCommand::checkContext(const em5::CommandContext& context)
{
    qsf::Entity* caller = context.mCaller;
    if (caller == nullptr)
    {
        return false;
    }
    if (multiplayer::localPlayerIsHost())
    {
        const auto* commandable = caller->getComponent<em5::CommandableComponent>();
        if (commandable == nullptr)
        {
            return false;
        }
        // Another player's unit: its client chooses the command.
        if (ownerOf(*commandable) > 0)
        {
            // Accepted without choosing a command here, so commandName, mPriority and the icon
            // stay as they were set last.
            return true;
        }
    }
    // A unit clicked on itself, and highlight evaluations, never offer the command.
    if (caller == context.mTargetEntity ||
        context.mEvaluationReason == em5::CommandContext::REASON_HIGHLIGHT_TARGET)
    {
        return false;
    }
    const auto* scripted = caller->getComponent<ScenarioCommandableComponent>();
    if (scripted == nullptr || gMapScriptManager == nullptr)
    {
        return false;
    }
    // Starts at 0, so states with priority 0 or below never win; on a tie the earlier state stays.
    float bestPriority = 0.0f;
    std::string bestIcon;
    for (const MouseClickCommandState* state : gMapScriptManager->mouseClickCommandStates)
    {
        if (state->priority > bestPriority && scripted->HasMouseClickCommand(state->commandName))
        {
            // Written during the scan, so it ends as the name of the best match.
            commandName = state->commandName;
            bestPriority = state->priority;
            bestIcon = state->mouseIcon;
        }
    }
    // No armed command matched this unit.
    if (!(bestPriority > 0.0f))
    {
        return false;
    }
    // A script may arm a command with any number; the host takes an integer.
    mPriority = truncateTo<std::uint32_t>(bestPriority);
    mIconSettings.mMouseIconName = bestIcon;
    return true;
}

void MouseClickDummyCommand::execute(const em5::CommandContext& context)
{
    const em5::Player* localPlayer = multiplayer::localPlayerOfGame();
    // Runs only for the local player of index 0, or when there is no local player, and only with a
    // caller.
    if ((localPlayer != nullptr && localPlayer->getPlayerIndex() != 0) || context.mCaller == nullptr)
    {
        return;
    }
    qsf::Entity& caller = *context.mCaller;
    const auto* commandable = caller.getComponent<em5::CommandableComponent>();
    // A unit with owner 0 or below has its chosen command announced locally.
    if (commandable == nullptr || ownerOf(*commandable) < 1)
    {
        emitCommandUsed(commandName);
        return;
    }
    // The owner is at least 1 here, so the unsigned value equals the signed one.
    const auto player = static_cast<std::uint32_t>(ownerOf(*commandable));
    em5::Game* game = em5::Game::getInstance();
    em5::PlayerManager* players = game != nullptr ? game->getPlayerManager() : nullptr;
    auto* sender = dynamic_cast<multiplayer::ScriptHandler*>(
        em5::multiplayer::OperationMessageHandlerManager::getHandlerById(
            multiplayer::ScriptHandler::OPERATION_MESSAGE_ID, false));
    const auto* scripted = caller.getComponent<ScenarioCommandableComponent>();
    // Without the player, the handler or the scripted component, nothing is sent.
    if (players == nullptr || players->getPlayerByIndex(player) == nullptr || sender == nullptr ||
        scripted == nullptr)
    {
        return;
    }
    // The host does not know which command the client chose, so it reports all of the unit's:
    // each once, and no more than the client keeps, since each is a message every click and
    // would crowd out the trigger instructions waiting with them.
    std::vector<std::uint32_t> hashes;
    std::unordered_set<std::uint32_t> listed;
    for (const std::string& name : scripted->mouseClickCommands)
    {
        // insert().second is false for a repeated hash, so each hash is listed once, in order of
        // first appearance.
        if (const std::uint32_t hash = qsf::StringHash(name).getHash(); listed.insert(hash).second)
        {
            hashes.push_back(hash);
        }
    }
    if (hashes.size() > ScenarioMessageReciever::MAX_USED_COMMANDS)
    {
        VELLUMRUN_LOG(qsf::LOG_WARNING, "MouseClickDummyCommand: reports only the first "
                                            << ScenarioMessageReciever::MAX_USED_COMMANDS << " of the "
                                            << hashes.size() << " different mouse-click commands of entity "
                                            << caller.getId() << ", as many as a client keeps");
        // Keeps the first MAX_USED_COMMANDS hashes in order of first appearance.
        hashes.resize(ScenarioMessageReciever::MAX_USED_COMMANDS);
    }
    for (const std::uint32_t hash : hashes)
    {
        // The player index is narrowed to 8 bits for the message.
        sender->SendCommandUsedToClient(hash, static_cast<std::uint8_t>(player));
    }
}

} // namespace script
