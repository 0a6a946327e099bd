#pragma once

#include "qsf/time/Time.h"
#include "scenario/runtime/Trigger.h"
#include "scenario/runtime/TriggerIndex.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace script
{

// A parsed script: its script time and its triggers in file order. It owns every
// condition record, effect record and conditional block its triggers point to, alone or
// with the scripts that share them, and they are freed once, so it cannot be copied.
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

    // A script of the same triggers with time and trigger state of its own, for one more
    // entry that names the file: its triggers share this script's records, which go with
    // the last script that shares them. The triggers take global names of `globalNameBase`.
    std::unique_ptr<Script> ShareRecords(const std::string& globalNameBase);

private:
    struct SharedRecords;

    TriggerIndex triggerIndex;
    // Null while no other script shares the records.
    std::shared_ptr<SharedRecords> sharedRecords;
};

} // namespace script
