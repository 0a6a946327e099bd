/*
 * Declares the records the freeplay-event effects are parsed into and the three factories that
 * build them.
 */
#pragma once

#include "scenario/effect/varek/VarekParameters.h"

namespace script::varek
{

struct EnableFreeplayEventsEffect : Effect
{
    bool enable = true;
};

struct StartEventEffect : Effect
{
    Parameter eventPath;
    // Nothing fills or reads it.
    Parameter spare;
    // Read from token 2. When true, StartEvent lets the event manager's last event be both won and
    // lost.
    bool unlockWinAndLose = false;
};

struct AddFreeplayEventPoolEffect : Effect
{
    Parameter eventPool;
};

Effect* createEnableFreeplayEvents(const Tokens& tokens);
Effect* createStartEvent(const Tokens& tokens);
Effect* createAddFreeplayEventPool(const Tokens& tokens);

} // namespace script::varek
