/*
 * Sends script triggers and used commands as operation messages and handles those that arrive. The
 * senders build the stream first and send it only when this peer has the matching role. Received
 * streams go through mReceived, a PeerMessageQueue that calls handleMessage within the update
 * budget. A host runs a client's GUI-sync trigger itself and may hand back the rest of a cut run.
 * A client only stores the host's instruction and sets the trigger active. mWarnedCallerCounts
 * holds, for each trigger, the over-limit caller count it last warned about.
 */
#include "multiplayer/ScriptHandler.h"

#include "multiplayer/GuiSyncTriggers.h"
#include "multiplayer/Peers.h"
#include "multiplayer/ScriptMessage.h"
#include "plugin/Log.h"
#include "scenario/condition/ScenarioMessageReciever.h"
#include "scenario/runtime/ScenarioEffects.h"
#include "scenario/runtime/ScenarioHandler.h"
#include "scenario/runtime/Script.h"
#include "scenario/runtime/UpdateBudget.h"
#include "scenario/runtime/UpdateTurns.h"

#include "em5/network/NetworkManager.h"
#include "qsf/Qsf.h"
#include "qsf/base/StringHash.h"
#include "qsf/message/MessageConfiguration.h"

#include <span>
#include <string>
#include <utility>

namespace multiplayer
{

namespace
{

void logCallers(const std::vector<std::uint64_t>& callerIds)
{
    for (const std::uint64_t id : callerIds)
    {
        VELLUMRUN_LOG(qsf::LOG_INFO, "Caller " << id);
    }
}

// The running handler and the first trigger with that hash; logs when there is none.
std::pair<script::ScenarioHandler*, const script::Trigger*> findInstructedTrigger(std::uint32_t triggerHash)
{
    auto found = script::ScenarioHandler::FindTriggerByHash(triggerHash);
    if (found.first == nullptr)
    {
        VELLUMRUN_LOG(qsf::LOG_INFO, "MultiplayerSync cant find the trigger with the hash : " << triggerHash);
        return found;
    }
    VELLUMRUN_LOG(qsf::LOG_INFO, "MultiplayerSync found the trigger with the hash: " << triggerHash);
    return found;
}

} // namespace

// Warns once for each trigger and distinct over-limit count. Example: counts 300, 300 and 310, all
// over the limit, warn on the first and third calls. A count within the limit removes the record,
// so a later overflow warns again.
void ScriptHandler::warnOfCutCallers(std::uint32_t triggerHash, std::size_t callerCount)
{
    if (callerCount <= MAX_SENT_CALLERS)
    {
        mWarnedCallerCounts.erase(triggerHash);
        return;
    }
    // try_emplace stores the count only when the trigger has no record yet. An existing record
    // with a different count is overwritten below and warned about.
    const auto [warned, added] = mWarnedCallerCounts.try_emplace(triggerHash, callerCount);
    if (!added && warned->second == callerCount)
    {
        return;
    }
    warned->second = callerCount;
    VELLUMRUN_LOG(qsf::LOG_WARNING, "ScriptHandler: only the first " << MAX_SENT_CALLERS << " of "
                                                                     << callerCount << " callers are sent");
}

void ScriptHandler::SendTriggerToClients(std::uint32_t triggerHash, std::vector<std::uint64_t> callerIds,
                                         std::uint64_t targetId, std::uint8_t playerIndex)
{
    em5::NetworkManager* network = activeNetwork();
    if (network == nullptr)
    {
        return;
    }
    qsf::game::BitStream stream;
    writeTriggerMessage(stream, triggerHash, playerIndex, callerIds, targetId);
    em5::multiplayer::server::Host* host = network->getMultiplayerHost();
    // The stream is written even when nothing is sent. Only a peer whose local player has index 0
    // and that has a host object sends.
    if (!localPlayerIsHost() || host == nullptr)
    {
        return;
    }
    warnOfCutCallers(triggerHash, callerIds.size());
    VELLUMRUN_LOG(qsf::LOG_INFO, "Host sends message with the size " << stream.getBitLength());
    VELLUMRUN_LOG(qsf::LOG_INFO, triggerHash);
    host->sendOperationMessageToAllClients(OPERATION_MESSAGE_ID, stream, 0xFFFFFFFFu);
}

void ScriptHandler::SendTriggerToHost(std::uint32_t triggerHash, std::uint8_t playerIndex,
                                      std::vector<std::uint64_t> callerIds, std::uint64_t targetId)
{
    em5::NetworkManager* network = activeNetwork();
    if (network == nullptr)
    {
        return;
    }
    qsf::game::BitStream stream;
    writeTriggerMessage(stream, triggerHash, playerIndex, callerIds, targetId);
    em5::multiplayer::client::Client* client = network->getMultiplayerClient();
    // Only a pure client sends: a peer that has a host object sends nothing here, even if it also
    // has a client.
    if (network->getMultiplayerHost() != nullptr || client == nullptr)
    {
        return;
    }
    warnOfCutCallers(triggerHash, callerIds.size());
    VELLUMRUN_LOG(qsf::LOG_INFO, "Client sends message with the size " << stream.getBitLength());
    client->sendOperationMessageToHost(OPERATION_MESSAGE_ID, stream);
}

void ScriptHandler::SendCommandUsedToClient(std::uint32_t commandHash, std::uint8_t clientId)
{
    em5::NetworkManager* network = activeNetwork();
    if (network == nullptr)
    {
        return;
    }
    qsf::game::BitStream stream;
    writeCommandUsedMessage(stream, commandHash);
    em5::multiplayer::server::Host* host = network->getMultiplayerHost();
    if (!localPlayerIsHost() || host == nullptr)
    {
        return;
    }
    VELLUMRUN_LOG(qsf::LOG_INFO, "Host sends message with the size " << stream.getBitLength());
    // The command-used message goes to the single client given by clientId, not to all clients.
    host->sendOperationMessageToClient(clientId, OPERATION_MESSAGE_ID, stream);
}

std::optional<ScriptMessage> ScriptHandler::readMessage(const qsf::game::BitStream& stream)
{
    return readOrTell("ScriptHandler", &readScriptMessage, stream);
}

bool ScriptHandler::receiveMessage(std::uint32_t, std::uint64_t, const qsf::game::BitStream& stream)
{
    return mReceived.receive(stream);
}

// Returns false only when the stream cannot be read. A read message that names no known trigger,
// or is refused, still returns true, so the queue does not refuse it.
bool ScriptHandler::handleMessage(const qsf::game::BitStream& stream, PeerMessageQueue::Rest& rest)
{
    VELLUMRUN_LOG(qsf::LOG_INFO, "Recieved Bitstream with length" << stream.getBitLength());
    std::optional<ScriptMessage> message = readMessage(stream);
    if (!message.has_value())
    {
        return false;
    }
    if (!message->isTrigger)
    {
        // A command-used message is re-emitted on the local message system under the
        // COMMAND_USED_MESSAGE hash, with the command hash as its parameter.
        qsf::Qsf* host = qsf::Qsf::instance();
        if (host != nullptr)
        {
            host->getMessageSystem().emitMessage(qsf::MessageConfiguration(
                qsf::StringHash(script::ScenarioMessageReciever::COMMAND_USED_MESSAGE).getHash(),
                message->hash));
        }
        return true;
    }
    em5::NetworkManager* network = em5::NetworkManager::getInstance();
    // Whether this peer has a host object decides the path. A host takes the client's instruction;
    // any other peer takes it as the host's.
    if (network != nullptr && network->getMultiplayerHost() != nullptr)
    {
        // rest stays null when the run finished or was refused. When it is set, the queue keeps it
        // and resumes it on a later turn before any waiting message.
        rest = HandleTriggerFromClient(message->hash, message->playerIndex, std::move(message->callerIds),
                                       message->targetId);
        return true;
    }
    VELLUMRUN_LOG(qsf::LOG_INFO, "1- " << static_cast<std::uint32_t>(message->playerIndex));
    HandleTriggerFromHost(message->hash, std::move(message->callerIds), message->targetId,
                          message->playerIndex);
    return true;
}

PeerMessageQueue::Rest ScriptHandler::HandleTriggerFromClient(std::uint32_t triggerHash,
                                                              std::uint8_t playerIndex,
                                                              std::vector<std::uint64_t> callerIds,
                                                              std::uint64_t targetId)
{
    VELLUMRUN_LOG(qsf::LOG_INFO, "Message Triggerhash " << triggerHash << " Player "
                                                        << static_cast<std::uint32_t>(playerIndex)
                                                        << "Target: " << targetId << " was send from Client");
    logCallers(callerIds);
    const auto [handler, trigger] = findInstructedTrigger(triggerHash);
    script::Script* instructed = handler != nullptr ? handler->GetScript() : nullptr;
    // An unknown trigger, or a handler without a script, runs nothing and gives no rest.
    if (trigger == nullptr || instructed == nullptr)
    {
        return nullptr;
    }
    // A client may only ask for what it could have fired itself: a GUI-sync trigger.
    if (trigger->multiplayerMode != script::MP_GUI_Sync)
    {
        VELLUMRUN_LOG(qsf::LOG_WARNING, "MultiplayerSync refuses the trigger with the hash "
                                            << triggerHash << ": a client may only run GUI-sync triggers");
        return nullptr;
    }
    // Only an accepted GUI-sync instruction is stored, and it is stored before its effects run.
    storeInstruction(triggerHash, callerIds, targetId, playerIndex);
    // The trigger's index is its place in the script's triggers array, found by pointer
    // difference. Example: a trigger at triggers.data() + 3 gives index 3.
    const auto index = static_cast<std::uint32_t>(trigger - instructed->triggers.data());
    // Taken before the effects run: they may stop the handler's script, which then goes with the run.
    const std::uint32_t handlerId = handler->turnId();
    script::WaitingRun cut;
    {
        // The host alone runs a client's instruction, so it counts with the host's own triggers: what
        // both peers run must count the same on each, and the client never runs it.
        const script::UpdateBudget::ShareScope share(script::FillShare::ONE_PEER);
        script::ScenarioEffects effects(handler);
        // Any end other than CUT means the effects are done, so no rest is returned.
        if (effects.RunTriggerEffects(index, trigger->effects, triggerHash, cut) !=
            script::ScenarioEffects::RunEnd::CUT)
        {
            return nullptr;
        }
    }
    // The rest goes on with the handler's script, found again by its id: it may be gone by then.
    return [handlerId, cut = std::move(cut)]() mutable
    {
        // Looking the handler up again by id gives null when it is gone. The rest then reports
        // itself done, so the queue drops it instead of keeping it.
        auto* resumed = dynamic_cast<script::ScenarioHandler*>(script::UpdateTurns::get().find(handlerId));
        if (resumed == nullptr)
        {
            return true;
        }
        const script::UpdateBudget::ShareScope share(script::FillShare::ONE_PEER);
        script::ScenarioEffects effects(resumed);
        // True when the resumed run ends. Another cut returns false, so the queue keeps this rest
        // for its next turn.
        return effects.ResumeRun(cut) != script::ScenarioEffects::RunEnd::CUT;
    };
}

void ScriptHandler::HandleTriggerFromHost(std::uint32_t triggerHash, std::vector<std::uint64_t> callerIds,
                                          std::uint64_t targetId, std::uint8_t playerIndex)
{
    VELLUMRUN_LOG(qsf::LOG_INFO, "Message Triggerhash "
                                     << triggerHash << " Target: " << targetId << " Player: "
                                     << static_cast<std::uint32_t>(playerIndex) << " was send from Host");
    logCallers(callerIds);
    // Only the handler is needed here: the trigger is found again by its hash when it is
    // activated.
    script::ScenarioHandler* handler = findInstructedTrigger(triggerHash).first;
    if (handler == nullptr)
    {
        return;
    }
    storeInstruction(triggerHash, callerIds, targetId, playerIndex);
    // Effects are not run here; the trigger is only marked active by its hash after the
    // instruction has been stored.
    handler->SetTriggerActiveByHash(triggerHash, true);
}

} // namespace multiplayer
