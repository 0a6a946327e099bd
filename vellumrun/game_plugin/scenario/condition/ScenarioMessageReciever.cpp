// The receiver's life, its per-handler listeners, the latches and the queries.
#include "scenario/condition/ScenarioMessageReciever.h"

#include "em5/message/Messages.h"
#include "qsf/base/StringHash.h"
#include "scenario/runtime/ScenarioHandler.h"

#include <boost/bind/bind.hpp>

#include <algorithm>

namespace script
{

ScenarioMessageReciever* gScenarioMessageReciever = nullptr;

namespace
{
template <typename Listener>
void dropListenersOf(std::vector<std::unique_ptr<Listener>>& listeners, const ScenarioHandler* handler)
{
    listeners.erase(std::remove_if(listeners.begin(), listeners.end(),
                                   [handler](const std::unique_ptr<Listener>& listener)
                                   { return listener->handler == handler; }),
                    listeners.end());
}

template <typename Listener>
bool hasListenerOf(const std::vector<std::unique_ptr<Listener>>& listeners, const ScenarioHandler* handler)
{
    return std::any_of(listeners.begin(), listeners.end(),
                       [handler](const std::unique_ptr<Listener>& listener)
                       { return listener->handler == handler; });
}

// The first listener of the handler; null when it has none.
template <typename Listener>
const Listener* firstListenerOf(const std::vector<std::unique_ptr<Listener>>& listeners,
                                const ScenarioHandler* handler)
{
    const auto found = std::find_if(listeners.begin(), listeners.end(),
                                    [handler](const std::unique_ptr<Listener>& listener)
                                    { return listener->handler == handler; });
    return found != listeners.end() ? found->get() : nullptr;
}
} // namespace

void ScenarioMessageReciever::CreateInstance()
{
    if (gScenarioMessageReciever == nullptr)
    {
        gScenarioMessageReciever = new ScenarioMessageReciever();
    }
}

ScenarioMessageReciever::ScenarioMessageReciever()
    : handlerDestructionListener(ScenarioHandler::AddDestructionListener(
          [this](ScenarioHandler* handler) { UnregisterScenarioHandler(handler); }))
{
    using boost::placeholders::_1;
    useEquipmentProxy.registerAt(qsf::MessageConfiguration(qsf::StringHash(USE_EQUIPMENT_MESSAGE)),
                                 boost::bind(&ScenarioMessageReciever::OnUseEquipment, this, _1));
    commandUsedProxy.registerAt(qsf::MessageConfiguration(qsf::StringHash(COMMAND_USED_MESSAGE)),
                                boost::bind(&ScenarioMessageReciever::OnCommandUsed, this, _1));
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
    if (gScenarioMessageReciever == this)
    {
        gScenarioMessageReciever = nullptr;
    }
}

void ScenarioMessageReciever::RegisterScenarioHandler(ScenarioHandler* handler)
{
    spawnListeners.push_back(std::make_unique<SpawnListener>(SpawnListener{handler, {}, {}}));
    useEquipmentListeners.push_back(
        std::make_unique<UseEquipmentListener>(UseEquipmentListener{handler, {}, {}}));
    selectionListeners.push_back(
        std::make_unique<SelectionListener>(SelectionListener{handler, false, false}));
    triggerActivatorListeners.push_back(
        std::make_unique<TriggerActivatorListener>(TriggerActivatorListener{handler, {}, {}}));
}

void ScenarioMessageReciever::UnregisterScenarioHandler(ScenarioHandler* handler)
{
    dropListenersOf(spawnListeners, handler);
    dropListenersOf(useEquipmentListeners, handler);
    dropListenersOf(selectionListeners, handler);
    dropListenersOf(triggerActivatorListeners, handler);
}

bool ScenarioMessageReciever::IsRegistered(const ScenarioHandler* handler) const
{
    return hasListenerOf(spawnListeners, handler) || hasListenerOf(useEquipmentListeners, handler) ||
           hasListenerOf(selectionListeners, handler) || hasListenerOf(triggerActivatorListeners, handler);
}

void ScenarioMessageReciever::LatchSpawnAndEquipmentEvents(ScenarioHandler* handler)
{
    for (const auto& listener : spawnListeners)
    {
        if (listener->handler == handler)
        {
            listener->spawnedIds = std::move(listener->pendingSpawnedIds);
            listener->pendingSpawnedIds.clear();
        }
    }
    for (const auto& listener : useEquipmentListeners)
    {
        if (listener->handler == handler)
        {
            listener->events = std::move(listener->pendingEvents);
            listener->pendingEvents.clear();
        }
    }
}

void ScenarioMessageReciever::LatchSelectionChanged(ScenarioHandler* handler)
{
    for (const auto& listener : selectionListeners)
    {
        if (listener->handler == handler)
        {
            listener->selectionChanged = listener->pendingSelectionChanged;
            listener->pendingSelectionChanged = false;
        }
    }
}

void ScenarioMessageReciever::LatchTriggerActivations(ScenarioHandler* handler)
{
    for (const auto& listener : triggerActivatorListeners)
    {
        if (listener->handler == handler)
        {
            listener->activations = std::move(listener->pendingActivations);
            listener->pendingActivations.clear();
        }
    }
}

bool ScenarioMessageReciever::ConsumeCommandUsed(std::string commandName)
{
    if (usedCommandHashes.erase(qsf::StringHash(commandName).getHash()) == 0)
    {
        return false;
    }
    usedCommandDropped = false;
    return true;
}

std::pair<std::vector<std::uint64_t>, std::vector<std::uint64_t>>
ScenarioMessageReciever::GetUseEquipmentEvents(std::string message, ScenarioHandler* handler)
{
    std::pair<std::vector<std::uint64_t>, std::vector<std::uint64_t>> callersAndTargets;
    for (const auto& listener : useEquipmentListeners)
    {
        if (listener->handler != handler)
        {
            continue;
        }
        for (const auto& event : listener->events)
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
    const SpawnListener* listener = firstListenerOf(spawnListeners, handler);
    return listener != nullptr ? listener->spawnedIds : std::vector<std::uint64_t>();
}

bool ScenarioMessageReciever::HasSelectionChanged(ScenarioHandler* handler)
{
    const SelectionListener* listener = firstListenerOf(selectionListeners, handler);
    return listener != nullptr && listener->selectionChanged;
}

std::vector<std::uint64_t> ScenarioMessageReciever::GetTriggerActivatorUnits(ScenarioHandler* handler,
                                                                             std::string idText)
{
    const std::uint32_t hash = qsf::StringHash(idText);
    std::vector<std::uint64_t> units;
    for (const auto& listener : triggerActivatorListeners)
    {
        if (listener->handler != handler)
        {
            continue;
        }
        for (const auto& activation : listener->activations)
        {
            if (activation->triggerHash == hash)
            {
                units.insert(units.end(), activation->unitIds.begin(), activation->unitIds.end());
            }
        }
    }
    return units;
}

void ScenarioMessageReciever::RegisterHotkey(std::string hotkeyName)
{
    const bool known = std::any_of(hotkeyStates.begin(), hotkeyStates.end(),
                                   [&hotkeyName](const auto& state) { return state.first == hotkeyName; });
    if (!known)
    {
        hotkeyStates.emplace_back(std::move(hotkeyName), false);
    }
}

bool ScenarioMessageReciever::GetHotkeyState(std::string hotkeyName)
{
    const auto found = std::find_if(hotkeyStates.begin(), hotkeyStates.end(),
                                    [&hotkeyName](const auto& state) { return state.first == hotkeyName; });
    return found != hotkeyStates.end() && found->second;
}

} // namespace script
