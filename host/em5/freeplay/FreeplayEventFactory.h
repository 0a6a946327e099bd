#pragma once

#include <camp/camptype.hpp>

#include <string>

namespace em5
{

class FreeplayEvent;

// Makes the events of one event definition when the freeplay system triggers it.
class FreeplayEventFactory
{
public:
    FreeplayEventFactory() = default;
    virtual ~FreeplayEventFactory() = default;
    FreeplayEventFactory(const FreeplayEventFactory&) = delete;
    FreeplayEventFactory& operator=(const FreeplayEventFactory&) = delete;

    // A new event that the caller owns, or null (with a fail reason) when the factory refuses.
    virtual FreeplayEvent* tryTriggerEvent() { return nullptr; }

    const std::string& getTriggerFailReason() const { return mTriggerFailReason; }

    // The event type that the factory's definition gives its events; the freeplay system sets it.
    void setDefinitionEventType(const std::string& eventType) { mDefinitionEventType = eventType; }

    CAMP_RTTI()

protected:
    void initializeEventInstance(FreeplayEvent& freeplayEvent) { (void)freeplayEvent; }
    // The definition's variant: a definition with an event type sets the event's reflected
    // "Eventtype" when its class has one.
    void deserializeRandomFreeplayVariant(FreeplayEvent& freeplayEvent);
    void setTriggerFailReason(const std::string& reason) { mTriggerFailReason = reason; }

private:
    std::string mTriggerFailReason;
    std::string mDefinitionEventType;
};

} // namespace em5

CAMP_TYPE_NONCOPYABLE(em5::FreeplayEventFactory)
