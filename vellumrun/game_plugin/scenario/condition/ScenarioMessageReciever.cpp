// The receiver's life, its per-handler listeners, the latches and the queries.
#include "scenario/condition/ScenarioMessageReciever.h"

#include "em5/message/Messages.h"
#include "qsf/base/StringHash.h"
#include "scenario/runtime/ScenarioHandler.h"

#include <boost/bind/bind.hpp>

#include <algorithm>
#include <span>
#include <utility>

namespace script
{

// Set by CreateInstance, and cleared by the destructor only while it still points at the receiver
// being destroyed.
ScenarioMessageReciever* gScenarioMessageReciever = nullptr;

void ScenarioMessageReciever::CreateInstance()
{
    // A second call keeps the existing receiver, so its proxies are not registered twice.
    if (gScenarioMessageReciever == nullptr)
    {
        gScenarioMessageReciever = new ScenarioMessageReciever();
    }
}

// The handler destruction listener is added before any proxy is registered; the destructor removes
// it by the id kept here.
ScenarioMessageReciever::ScenarioMessageReciever()
    : handlerDestructionListener(ScenarioHandler::AddDestructionListener(
          [this](ScenarioHandler* handler) { UnregisterScenarioHandler(handler); }))
{
    using boost::placeholders::_1;
    // The bound callbacks hold this, and copying is deleted, so the receiver must not move while
    // registered.
    useEquipmentProxy.registerAt(qsf::MessageConfiguration(qsf::StringHash(USE_EQUIPMENT_MESSAGE)),
                                 boost::bind(&ScenarioMessageReciever::OnUseEquipment, this, _1));
    commandUsedProxy.registerAt(qsf::MessageConfiguration(qsf::StringHash(COMMAND_USED_MESSAGE)),
                                boost::bind(&ScenarioMessageReciever::OnCommandUsed, this, _1));
    // Spawn, selection and speak-to-person use the host's predefined message ids; the other four
    // hash their text names.
    spawnEntityProxy.registerAt(qsf::MessageConfiguration(em5::Messages::EM5_SPAWN_ENTITY),
                                boost::bind(&ScenarioMessageReciever::OnSpawnEntity, this, _1));
    changeSelectionProxy.registerAt(qsf::MessageConfiguration(em5::Messages::EM5_CHANGE_SELECTION),
                                    boost::bind(&ScenarioMessageReciever::OnChangeSelection, this, _1));
    speakToPersonProxy.registerAt(qsf::MessageConfiguration(em5::Messages::EM5_ACTION_SPEAK_TO_PERSON),
                                  boost::bind(&ScenarioMessageReciever::OnSpeakToPerson, this, _1));
    triggerActivatorProxy.registerAt(qsf::MessageConfiguration(qsf::StringHash(TRIGGER_ACTIVATOR_MESSAGE)),
                                     boost::bind(&ScenarioMessageReciever::OnTriggerActivator, this, _1));
    hotkeyProxy.registerAt(qsf::MessageConfiguration(qsf::StringHash(HOTKEY_MESSAGE)),
                           boost::bind(&ScenarioMessageReciever::OnHotkeyMessage, this, _1));
}

ScenarioMessageReciever::~ScenarioMessageReciever()
{
    ScenarioHandler::RemoveDestructionListener(handlerDestructionListener);
    // A receiver made directly, not through CreateInstance, leaves the global alone when it goes.
    if (gScenarioMessageReciever == this)
    {
        gScenarioMessageReciever = nullptr;
    }
}

void ScenarioMessageReciever::RegisterScenarioHandler(ScenarioHandler* handler)
{
    // operator[] creates the handler's vector on its first registration; each call appends one
    // more listener, which then receives its own entry for every later message.
    listeners[handler].emplace_back();
}

void ScenarioMessageReciever::UnregisterScenarioHandler(ScenarioHandler* handler)
{
    // Erasing a handler that is not registered does nothing.
    listeners.erase(handler);
}

bool ScenarioMessageReciever::IsRegistered(const ScenarioHandler* handler) const
{
    return listeners.count(handler) != 0;
}

std::span<HandlerListener> ScenarioMessageReciever::ListenersOf(const ScenarioHandler* handler)
{
    const auto found = listeners.find(handler);
    // The span points into the map's vector and is valid only until that handler's vector changes
    // through another registration or an unregistration.
    return found != listeners.end() ? std::span<HandlerListener>(found->second)
                                    : std::span<HandlerListener>();
}

void ScenarioMessageReciever::LatchSpawnAndEquipmentEvents(ScenarioHandler* handler)
{
    for (HandlerListener& listener : ListenersOf(handler))
    {
        // Moves what arrived since the last latch into the current window and empties pending,
        // dropping the old window: a spawn arriving between two updates is seen during the next
        // update only.
        listener.spawnedIds = std::exchange(listener.pendingSpawnedIds, {});
        listener.useEquipmentEvents = std::exchange(listener.pendingUseEquipmentEvents, {});
    }
}

void ScenarioMessageReciever::LatchSelectionChanged(ScenarioHandler* handler)
{
    for (HandlerListener& listener : ListenersOf(handler))
    {
        listener.selectionChanged = std::exchange(listener.pendingSelectionChanged, false);
    }
}

void ScenarioMessageReciever::LatchTriggerActivations(ScenarioHandler* handler)
{
    for (HandlerListener& listener : ListenersOf(handler))
    {
        listener.activations = std::exchange(listener.pendingActivations, {});
    }
}

bool ScenarioMessageReciever::ConsumeCommandUsed(std::string commandName)
{
    // The name is hashed and matched against the hashes stored by OnCommandUsed; because the set
    // is shared, erasing takes the use away from every handler at once.
    if (usedCommandHashes.erase(qsf::StringHash(commandName).getHash()) == 0)
    {
        return false;
    }
    // A slot is now free, so the next dropped use logs its warning again.
    usedCommandDropped = false;
    return true;
}

std::pair<std::vector<std::uint64_t>, std::vector<std::uint64_t>>
ScenarioMessageReciever::GetUseEquipmentEvents(std::string message, ScenarioHandler* handler)
{
    std::pair<std::vector<std::uint64_t>, std::vector<std::uint64_t>> callersAndTargets;
    // Every listener of the handler is searched, so a handler registered twice gets each matching
    // event twice.
    for (const HandlerListener& listener : ListenersOf(handler))
    {
        for (const auto& event : listener.useEquipmentEvents)
        {
            if (event->messageName == USE_EQUIPMENT_MESSAGE && event->message == message)
            {
                callersAndTargets.first.push_back(event->callerId);
                callersAndTargets.second.push_back(event->targetId);
            }
        }
    }
    return callersAndTargets;
}

std::vector<std::uint64_t> ScenarioMessageReciever::GetSpawnedEntities(ScenarioHandler* handler)
{
    const std::span<HandlerListener> own = ListenersOf(handler);
    // Only the first registration's listener is read here, unlike the equipment and activation
    // queries; the ids are returned as a copy.
    return own.empty() ? std::vector<std::uint64_t>() : own.front().spawnedIds;
}

bool ScenarioMessageReciever::HasSelectionChanged(ScenarioHandler* handler)
{
    const std::span<HandlerListener> own = ListenersOf(handler);
    return !own.empty() && own.front().selectionChanged;
}

std::vector<std::uint64_t> ScenarioMessageReciever::GetTriggerActivatorUnits(ScenarioHandler* handler,
                                                                             std::string idText)
{
    // Compared with the first filter stored by OnTriggerActivator, truncated there to 32 bits.
    const std::uint32_t hash = qsf::StringHash(idText);
    std::vector<std::uint64_t> units;
    for (const HandlerListener& listener : ListenersOf(handler))
    {
        for (const auto& activation : listener.activations)
        {
            if (activation->triggerHash == hash)
            {
                // Units are appended in arrival order, and a unit named by several activations
                // appears once for each.
                units.insert(units.end(), activation->unitIds.begin(), activation->unitIds.end());
            }
        }
    }
    return units;
}

void ScenarioMessageReciever::RegisterHotkey(std::string hotkeyName)
{
    // Names are added only when absent, so each name appears in the list at most once.
    const bool known = std::any_of(hotkeyStates.begin(), hotkeyStates.end(),
                                   [&hotkeyName](const auto& state) { return state.first == hotkeyName; });
    if (!known)
    {
        // A new hotkey starts released; OnHotkeyMessage updates only names registered here.
        hotkeyStates.emplace_back(std::move(hotkeyName), false);
    }
}

bool ScenarioMessageReciever::GetHotkeyState(std::string hotkeyName)
{
    const auto found = std::find_if(hotkeyStates.begin(), hotkeyStates.end(),
                                    [&hotkeyName](const auto& state) { return state.first == hotkeyName; });
    // A name that was never registered reads as not down.
    return found != hotkeyStates.end() && found->second;
}

} // namespace script
