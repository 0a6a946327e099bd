/*
 * Reads the two multiplayer effects from script tokens and runs them. On the host,
 * ActivateTriggerOnClientSide turns the trigger name into a hash and gathers the caller ids, the
 * first target id and a one-byte player number. It charges the size of the message to UpdateBudget
 * and hands everything to the script handler, which sends it to the clients.
 * GUISync_ReadCallersAndTargetEffect works on the other side: it finds the running trigger by the
 * hash in its context. It then copies that trigger's stored callers, target and player index into
 * the script's lists and numeric variable.
 */
#include "scenario/effect/mp/MultiplayerEffects.h"

#include "multiplayer/GuiSyncTriggers.h"
#include "multiplayer/Peers.h"
#include "multiplayer/ScriptHandler.h"
#include "multiplayer/ScriptMessage.h"
#include "plugin/Log.h"
#include "scenario/effect/EffectHelpers.h"
#include "scenario/effect/mp/MPEffects.h"
#include "scenario/runtime/EntityListWrites.h"
#include "scenario/runtime/ScenarioHandler.h"
#include "scenario/runtime/UpdateBudget.h"

#include "em5/game/Game.h"

#include <algorithm>

namespace script
{

namespace mp
{

using namespace records;

// Tokens 1 to 4 fill, in order, the trigger name, the caller list, the target list and the player
// id. All four are kept as text and are resolved only when the effect runs.
Effect* createActivateTriggerOnClientSide(const Tokens& tokens)
{
    auto* record = newRecord<ActivateTriggerOnClientSideEffect>(
        "Multiplayer", "Activates a trigger for the Clientside and synchronizes up to two lists");
    record->triggerName = readText(tokens, 1, "My_TriggerName", "TriggerName",
                                   "local name of a trigger of this script (string variables replaced)");
    record->callerList = readText(tokens, 2, "no_list", "CallerList",
                                  "the caller entities: ids or the name of an entity list");
    record->targetList =
        readText(tokens, 3, "no_list", "TargetList", "The target unit. Only the first entity is used!");
    record->playerId = readText(tokens, 4, "0", "PlayerId",
                                "the player number carried by the message (a number or a numeric variable)");
    return record;
}

// Tokens 1 to 3 are names to write into: a caller list, a target list and a numeric variable. They
// are never read as ids.
Effect* createGUISync_ReadCallersAndTargetEffect(const Tokens& tokens)
{
    auto* record = newRecord<GUISync_ReadCallersAndTargetEffect>(
        "Multiplayer", "Reads caller and targets which must be set in the condition");
    record->callerList =
        readText(tokens, 1, "no_list", "CallerList", "name of the entity list that receives the callers");
    record->targetList =
        readText(tokens, 2, "no_list", "TargetList", "name of the entity list that receives the target");
    record->playerId =
        readText(tokens, 3, "0", "PlayerId", "name of the numeric variable that receives the player index");
    return record;
}

} // namespace mp

namespace
{
// Every bit is set. This value is sent as the target id when the target list is empty.
constexpr std::uint64_t NO_TARGET = 0xFFFFFFFFFFFFFFFFull;

// The bytes of the trigger instruction the clients get: hash, player, count, callers, target.
std::size_t sentBytes(std::size_t callers)
{
    // For example, with 3 callers (3 is assumed to be below MAX_SENT_CALLERS): 4 + 2 + 3*8 + 8 =
    // 38 bytes. Any callers beyond the cap are not counted.
    return sizeof(std::uint32_t) + 2 +
           std::min(callers, multiplayer::MAX_SENT_CALLERS) * sizeof(std::uint64_t) + sizeof(std::uint64_t);
}
} // namespace

void MPEffects::ActivateTriggerOnClientSide(mp::ActivateTriggerOnClientSideEffect& record,
                                            const EffectContext&)
{
    // Only the host, and only in a game with a local player, instructs the clients.
    if (!multiplayer::localPlayerIsHost())
    {
        return;
    }
    // The cast gives nullptr when the registered handler is not a ScriptHandler. The null check
    // comes after the target is read, and a null handler logs and returns.
    auto* sender = dynamic_cast<multiplayer::ScriptHandler*>(
        em5::multiplayer::OperationMessageHandlerManager::getHandlerById(
            multiplayer::ScriptHandler::OPERATION_MESSAGE_ID, false));
    const std::span<const std::uint64_t> targets = record.targetList.ids(*handler);
    // Only the front id is used, even when the list holds more than one.
    const std::uint64_t targetId = targets.empty() ? NO_TARGET : targets.front();
    if (sender == nullptr)
    {
        VELLUMRUN_LOG(qsf::LOG_INFO, "Cant send Instructions (GUISYNC)");
        return;
    }
    // Low 8 bits of the truncated number: -1 gives 255.
    const auto player = static_cast<std::uint8_t>(truncateToInt32(record.playerId.number(*handler)));
    // The ids are copied into a local vector so that the vector can later be moved into the send
    // call.
    std::vector<std::uint64_t> callers = record.callerList.copyIds(*handler);
    // The size of the message is charged through takeText, keyed by the record's name. If takeText
    // refuses, nothing is sent and the trigger name is never resolved.
    if (!UpdateBudget::get().takeText(record.name.str(), sentBytes(callers.size())))
    {
        return;
    }
    // String variables in the name are replaced before hashing, so a name built from variables
    // still finds its trigger.
    const std::uint32_t triggerHash =
        handler->GetTriggerHashByName(handler->ReplaceStringVariable(record.triggerName.text()));
    // The whole caller vector is passed along. sentBytes only caps the count it charges for.
    sender->SendTriggerToClients(triggerHash, std::move(callers), targetId, player);
}

void MPEffects::GUISync_ReadCallersAndTargetEffect(mp::GUISync_ReadCallersAndTargetEffect& record,
                                                   const EffectContext& context)
{
    // context.globalHash is the hash that ExecuteEffect received. If no running trigger has that
    // hash, nothing is cleared or written.
    const Trigger* found = multiplayer::findRunningTrigger(context.globalHash);
    if (found == nullptr)
    {
        VELLUMRUN_LOG(qsf::LOG_INFO, "GUISync_ReadCallersAndTargetEffect: cant find the trigger");
        return;
    }
    // Lists written below may be the stored trigger's script's: read from a copy.
    const std::vector<std::uint64_t> callers = found->syncCallerIds;
    const std::uint64_t target = found->syncTargetId;
    const std::uint32_t player = found->syncPlayerIndex;
    // Each list is cleared before it is filled, so this replaces the earlier entries rather than
    // adding to them.
    handler->ClearEntityList(record.callerList.text(), false);
    addEntitiesToList(*handler, record.callerList.text(), callers);
    handler->ClearEntityList(record.targetList.text(), false);
    // Exactly one id is added, whatever syncTargetId holds.
    handler->AddEntityToList(record.targetList.text(), target);
    // The index is stored as a float, because SetNumericVariable takes a float here.
    handler->SetNumericVariable(record.playerId.text(), static_cast<float>(player));
}

} // namespace script
