#pragma once

#include "qsf/time/Time.h"
#include "scenario/runtime/Trigger.h"
#include "scenario/runtime/TriggerIndex.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace script
{

// A parsed script: its script time and its triggers in file order. It owns every
// condition record, effect record and conditional block its triggers point to and
// frees each once, so it cannot be copied.
struct Script
{
    qsf::Time time = qsf::Time::ZERO;
    std::vector<Trigger> triggers;

    Script() = default;
    Script(const Script&) = delete;
    Script& operator=(const Script&) = delete;
    ~Script();

    // The first trigger of that local name or global hash in file order, or null.
    Trigger* FindTrigger(std::string_view name) { return triggerIndex.FindByName(triggers, name); }
    Trigger* FindTriggerByHash(std::uint32_t globalHash)
    {
        return triggerIndex.FindByHash(triggers, globalHash);
    }
    // Every trigger of that global hash, in file order.
    std::vector<Trigger*> FindTriggersByHash(std::uint32_t globalHash)
    {
        return triggerIndex.FindAllByHash(triggers, globalHash);
    }
    // Indexes the triggers as they stand; the parser calls it once the file is read.
    void IndexTriggers() { triggerIndex.Build(triggers); }

private:
    TriggerIndex triggerIndex;
};

} // namespace script
