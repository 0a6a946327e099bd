#pragma once

#include "qsf/time/Time.h"
#include "scenario/runtime/Trigger.h"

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
};

} // namespace script
