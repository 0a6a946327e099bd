#pragma once

#include "qsf/map/Prototype.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace script
{

// One "script::UseEquipment" message. Every use-equipment listener's window shares it.
struct UseEquipmentEvent
{
    std::string messageName = "script::UseEquipment";
    std::uint64_t callerId = qsf::Prototype::UNINITIALIZED_ID;
    std::uint64_t targetId = qsf::Prototype::UNINITIALIZED_ID;
    std::string message;
};

// One "Scenario::TriggerActivator" message. Every trigger-activator listener's window shares it.
struct TriggerActivation
{
    std::uint32_t triggerHash = 0;
    std::vector<std::uint64_t> unitIds;
};

// What one registration of a handler keeps, for each kind of message: what the handler's
// conditions see (the current window) and what arrived since its last latch (the pending window).
struct HandlerListener
{
    std::vector<std::uint64_t> spawnedIds;
    std::vector<std::uint64_t> pendingSpawnedIds;
    std::vector<std::shared_ptr<const UseEquipmentEvent>> useEquipmentEvents;
    std::vector<std::shared_ptr<const UseEquipmentEvent>> pendingUseEquipmentEvents;
    bool selectionChanged = false;
    bool pendingSelectionChanged = false;
    std::vector<std::shared_ptr<const TriggerActivation>> activations;
    std::vector<std::shared_ptr<const TriggerActivation>> pendingActivations;
};

} // namespace script
