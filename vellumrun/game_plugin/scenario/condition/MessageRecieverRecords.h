#pragma once

#include "qsf/map/Prototype.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace script
{

class ScenarioHandler;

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

// Each listener keeps, for one registered handler, what the handler's conditions see
// (the current window) and what arrived since its last latch (the pending window).
// `handler` is a key only; it is never called.

struct SpawnListener
{
    ScenarioHandler* handler = nullptr;
    std::vector<std::uint64_t> spawnedIds;
    std::vector<std::uint64_t> pendingSpawnedIds;
};

struct UseEquipmentListener
{
    ScenarioHandler* handler = nullptr;
    std::vector<std::shared_ptr<const UseEquipmentEvent>> events;
    std::vector<std::shared_ptr<const UseEquipmentEvent>> pendingEvents;
};

struct SelectionListener
{
    ScenarioHandler* handler = nullptr;
    bool selectionChanged = false;
    bool pendingSelectionChanged = false;
};

struct TriggerActivatorListener
{
    ScenarioHandler* handler = nullptr;
    std::vector<std::shared_ptr<const TriggerActivation>> activations;
    std::vector<std::shared_ptr<const TriggerActivation>> pendingActivations;
};

} // namespace script
