#pragma once

#include "em5/freeplay/FreeplayEvent.h"

#include <string>

namespace em5
{

// The end of a shown line about something done for an event: " for event <id>", or
// nothing for none.
inline std::string shownForEvent(const FreeplayEvent* freeplayEvent)
{
    return freeplayEvent != nullptr ? " for event " + std::to_string(freeplayEvent->getId()) : std::string();
}

} // namespace em5
