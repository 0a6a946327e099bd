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

    CAMP_RTTI()

protected:
    void initializeEventInstance(FreeplayEvent& freeplayEvent) { (void)freeplayEvent; }
    void deserializeRandomFreeplayVariant(FreeplayEvent& freeplayEvent) { (void)freeplayEvent; }
    void setTriggerFailReason(const std::string& reason) { mTriggerFailReason = reason; }

private:
    std::string mTriggerFailReason;
};

} // namespace em5

CAMP_TYPE_NONCOPYABLE(em5::FreeplayEventFactory)
