#pragma once

#include "scenario/runtime/Effect.h"
#include "scenario/runtime/SetDispatchTable.h"

#include <string>
#include <vector>

namespace script
{

// The factories of the effects the runtime runs itself (SendHint, ShowDebuggingGui,
// UseConditionalBlock); the runtime, not a table, decides how they run.
using BuiltInEffectTable = SetDispatchTable<Effect, void (*)()>;
const BuiltInEffectTable& builtInEffectTable();

} // namespace script
