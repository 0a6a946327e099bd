/*
 * Keeps the freeplay events by id in two maps: mOwnedEvents owns them, mCurrentEvents hands out
 * plain pointers, and both hold the same ids. Ids come from a counter starting at 1, so 0 never
 * names an event and getLastEvent answers null before any add or once the last event is destroyed.
 */
#include "em5/freeplay/FreeplayEventManager.h"

#include <algorithm>

namespace em5
{

FreeplayEvent* FreeplayEventManager::getLastEvent() const
{
    return getEventById(mLastEventId);
}

std::uint32_t FreeplayEventManager::getNumberOfActiveEvents() const
{
    // Counts only running events; ended events still waiting for destruction are current but not
    // active.
    return static_cast<std::uint32_t>(std::count_if(mCurrentEvents.begin(), mCurrentEvents.end(),
                                                    [](const auto& entry)
                                                    { return entry.second->isRunning(); }));
}

FreeplayEvent* FreeplayEventManager::getEventById(std::uint32_t id) const
{
    const auto found = mCurrentEvents.find(id);
    return found != mCurrentEvents.end() ? found->second : nullptr;
}

FreeplayEvent& FreeplayEventManager::addEvent(std::unique_ptr<FreeplayEvent> event)
{
    const std::uint32_t id = mNextId++;
    event->setId(id);
    FreeplayEvent& added = *event;
    mCurrentEvents[id] = &added;
    mOwnedEvents[id] = std::move(event);
    mLastEventId = id;
    return added;
}

void FreeplayEventManager::destroyEvent(std::uint32_t id)
{
    const auto found = mOwnedEvents.find(id);
    if (found == mOwnedEvents.end())
    {
        return;
    }
    // Out of the lists first: whatever the shutdown triggers no longer finds the event.
    std::unique_ptr<FreeplayEvent> event = std::move(found->second);
    mOwnedEvents.erase(found);
    mCurrentEvents.erase(id);
    event->shutdownEvent();
}

void FreeplayEventManager::destroyAllEvents()
{
    while (!mOwnedEvents.empty())
    {
        // Takes the lowest id anew each time instead of iterating, since destroyEvent erases the
        // entry and would invalidate an iterator.
        destroyEvent(mOwnedEvents.begin()->first);
    }
}

} // namespace em5
