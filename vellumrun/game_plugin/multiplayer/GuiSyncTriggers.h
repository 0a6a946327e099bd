#pragma once

#include "scenario/runtime/Trigger.h"

#include <cstdint>
#include <vector>

namespace multiplayer
{

// The first trigger with that global hash among the running scripts, in the manager's
// record order; null when none has it.
script::Trigger* findRunningTrigger(std::uint32_t globalHash);

// Writes the callers, target and player of an instruction into every trigger with that
// hash, in every loaded script.
void storeInstruction(std::uint32_t globalHash, const std::vector<std::uint64_t>& callerIds,
                      std::uint64_t targetId, std::uint32_t playerIndex);

} // namespace multiplayer
