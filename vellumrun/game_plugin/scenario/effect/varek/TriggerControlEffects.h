#pragma once

#include "scenario/effect/varek/VarekParameters.h"

namespace script::varek
{

// ActivateTrigger names a trigger of the running script, ActivateGlobalTrigger one of
// any script by its global name.
struct ActivateTriggerEffect : Effect
{
    Parameter triggerName;
    bool enable = false;
};

// Return and PrintTriggerInfo are plain records; the runtime runs them itself.
Effect* createReturn(const Tokens& tokens);
Effect* createActivateTrigger(const Tokens& tokens);
Effect* createActivateGlobalTrigger(const Tokens& tokens);
Effect* createPrintTriggerInfo(const Tokens& tokens);

} // namespace script::varek
