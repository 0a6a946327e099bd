#pragma once

#include "scenario/runtime/Effect.h"
#include "scenario/runtime/Parameter.h"

#include <cstdint>

namespace script
{

// The effects the runtime runs itself.

struct SendHintEffect : Effect
{
    Parameter message = "Message";
};

struct ShowDebuggingGuiEffect : Effect
{
    bool show = true;
};

// Runs block `blockIndex` of trigger `triggerIndex` of the running script.
struct UseConditionalBlockEffect : Effect
{
    std::int32_t triggerIndex = 0;
    std::int32_t blockIndex = 0;
};

} // namespace script
