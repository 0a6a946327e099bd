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
    std::string eventPath;
    // Nothing fills or reads it.
    std::string spare;
    bool unlockWinAndLose = false;
};

struct AddFreeplayEventPoolEffect : Effect
{
    std::string eventPool;
};

Effect* createEnableFreeplayEvents(const Tokens& tokens);
Effect* createStartEvent(const Tokens& tokens);
Effect* createAddFreeplayEventPool(const Tokens& tokens);

} // namespace script::varek
