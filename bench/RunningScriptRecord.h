#pragma once

// A running script built in memory, as the benchmarks that time the runtime's own
// work on many triggers share.
#include "qsf/base/StringHash.h"
#include "scenario/runtime/MapScript.h"
#include "scenario/runtime/MapScriptManager.h"
#include "scenario/runtime/ScenarioHandler.h"
#include "scenario/runtime/Script.h"

#include <cstdint>
#include <string>
#include <utility>

namespace bench
{

// A running script of `triggers` triggers named T0, T1, ... under that global name base,
// which the manager lists as the game loads it; `shape` sets the rest of each trigger.
template <typename Shape>
script::MapScript& addRunningScript(script::MapScriptManager& manager, std::int64_t triggers,
                                    const std::string& globalBase, Shape shape)
{
    auto* record = new script::MapScript();
    record->mode = script::MAP_STARTUP;
    record->script = new script::Script();
    for (std::int64_t index = 0; index < triggers; ++index)
    {
        script::Trigger trigger;
        // Appended, not "T" + a number: GCC 12 warns wrongly about the sum.
        trigger.name = "T";
        trigger.name += std::to_string(index);
        trigger.globalName = globalBase + "/" + trigger.name;
        trigger.globalHash = qsf::StringHash(trigger.globalName);
        shape(trigger);
        record->script->triggers.push_back(std::move(trigger));
    }
    record->handler = new script::ScenarioHandler();
    record->handler->SetScript(record->script);
    manager.mapScripts.push_back(record);
    return *record;
}

} // namespace bench
