#pragma once

#include "em5/freeplay/FreeplayEvent.h"

#include <cstdint>
#include <map>
#include <memory>

namespace em5
{

// The game's running freeplay events by id, and the one triggered last.
class FreeplayEventManager
{
public:
    const std::map<std::uint32_t, FreeplayEvent*>& getCurrentEvents() const { return mCurrentEvents; }
    // The event added last while it is current; null otherwise.
    FreeplayEvent* getLastEvent() const;
    // Current events that run.
    std::uint32_t getNumberOfActiveEvents() const;
    FreeplayEvent* getEventById(std::uint32_t id) const;

    // Takes the event, gives it the next id and makes it the last event.
    FreeplayEvent& addEvent(std::unique_ptr<FreeplayEvent> event);
    // Shuts the event down (FreeplayEvent::shutdownEvent) and destroys it.
    void destroyEvent(std::uint32_t id);
    void destroyAllEvents();

private:
    std::map<std::uint32_t, FreeplayEvent*> mCurrentEvents;
    std::map<std::uint32_t, std::unique_ptr<FreeplayEvent>> mOwnedEvents;
    std::uint32_t mNextId = 1;
    std::uint32_t mLastEventId = 0;
};

} // namespace em5
