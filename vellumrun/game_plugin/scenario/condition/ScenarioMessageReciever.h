#pragma once

#include "qsf/message/MessageProxy.h"
#include "scenario/condition/MessageRecieverRecords.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

namespace qsf
{
class MessageParameters;
}

namespace script
{

class ScenarioHandler;

// Listens to the host messages that conditions ask about and keeps them per running
// handler: what arrived since the handler's last update is pending, and each update
// latches it into the window its conditions see during that update. The used-command
// list and the hotkey states are shared by all handlers.
class ScenarioMessageReciever
{
public:
    static constexpr const char* USE_EQUIPMENT_MESSAGE = "script::UseEquipment";
    static constexpr const char* COMMAND_USED_MESSAGE = "script::CommandUsed";
    static constexpr const char* TRIGGER_ACTIVATOR_MESSAGE = "Scenario::TriggerActivator";
    static constexpr const char* HOTKEY_MESSAGE = "SCENARIO::HotkeyMessage";
    // Distinct commands used and not yet asked about. The other peer may name any hash, and a
    // command no condition asks about stays, so far more than a mod's commands is the most kept.
    static constexpr std::size_t MAX_USED_COMMANDS = 1024;

    // Creates the singleton unless one exists.
    static void CreateInstance();

    // Registers the seven messages and listens for handlers that go.
    ScenarioMessageReciever();
    virtual ~ScenarioMessageReciever();
    ScenarioMessageReciever(const ScenarioMessageReciever&) = delete;
    ScenarioMessageReciever& operator=(const ScenarioMessageReciever&) = delete;

    // Adds one listener of each kind; registering twice adds a second set.
    void RegisterScenarioHandler(ScenarioHandler* handler);
    // Drops every listener of a handler that goes, so a later handler at the same
    // address never sees its messages.
    void UnregisterScenarioHandler(ScenarioHandler* handler);
    bool IsRegistered(const ScenarioHandler* handler) const;

    void LatchSpawnAndEquipmentEvents(ScenarioHandler* handler);
    void LatchSelectionChanged(ScenarioHandler* handler);
    void LatchTriggerActivations(ScenarioHandler* handler);

    // True when the command was used; takes every use of it away from all handlers.
    bool ConsumeCommandUsed(std::string commandName);
    // Callers and targets, index for index, of the handler's current events with exactly this message.
    std::pair<std::vector<std::uint64_t>, std::vector<std::uint64_t>>
    GetUseEquipmentEvents(std::string message, ScenarioHandler* handler);
    std::vector<std::uint64_t> GetSpawnedEntities(ScenarioHandler* handler);
    bool HasSelectionChanged(ScenarioHandler* handler);
    // Units of the handler's current activations whose hash is the hash of the id text.
    std::vector<std::uint64_t> GetTriggerActivatorUnits(ScenarioHandler* handler, std::string idText);
    void RegisterHotkey(std::string hotkeyName);
    bool GetHotkeyState(std::string hotkeyName);

    void OnCommandUsed(const qsf::MessageParameters& parameters);
    void OnUseEquipment(const qsf::MessageParameters& parameters);
    void OnSpawnEntity(const qsf::MessageParameters& parameters);
    void OnChangeSelection(const qsf::MessageParameters& parameters);
    void OnSpeakToPerson(const qsf::MessageParameters& parameters);
    void OnTriggerActivator(const qsf::MessageParameters& parameters);
    void OnHotkeyMessage(const qsf::MessageParameters& parameters);

private:
    // The handler's listeners, none when it is not registered.
    std::span<HandlerListener> ListenersOf(const ScenarioHandler* handler);
    // Every registration's listener, for a message all handlers hear.
    template <typename Visit> void ForEachListener(Visit visit)
    {
        for (auto& registered : listeners)
        {
            for (HandlerListener& listener : registered.second)
            {
                visit(listener);
            }
        }
    }

    std::unordered_set<std::uint32_t> usedCommandHashes;
    // Set once a use was dropped for want of room, until a command is asked about.
    bool usedCommandDropped = false;
    qsf::MessageProxy commandUsedProxy;
    qsf::MessageProxy useEquipmentProxy;
    qsf::MessageProxy spawnEntityProxy;
    qsf::MessageProxy speakToPersonProxy;
    qsf::MessageProxy changeSelectionProxy;
    qsf::MessageProxy triggerActivatorProxy;
    // Each registered handler's listeners, one per registration, found by the handler: an update
    // latches its own in time that does not grow with the other handlers. The key is never called.
    std::unordered_map<const ScenarioHandler*, std::vector<HandlerListener>> listeners;
    qsf::MessageProxy hotkeyProxy;
    std::vector<std::pair<std::string, bool>> hotkeyStates;
    std::uint32_t handlerDestructionListener;
};

// The current receiver; null while none exists.
extern ScenarioMessageReciever* gScenarioMessageReciever;

} // namespace script
