#pragma once

#include "scenario/runtime/Effect.h"

#include <string>
#include <vector>

namespace script
{

// The records of the effects the runtime runs itself (SendHint, ShowDebuggingGui,
// UseConditionalBlock); null for any other name.
Effect* createBuiltInEffect(const std::vector<std::string>& tokens);

} // namespace script
