#pragma once

#include "qsf/base/StringHash.h"
#include "qsf/component/Component.h"

#include <cstdint>

namespace qsf
{
class Entity;
}

namespace em5
{

class FreeplayEvent;

// The freeplay event an entity belongs to, and why (the event-spread reason).
class EventIdComponent : public qsf::Component
{
public:
    static constexpr std::uint32_t COMPONENT_ID = qsf::StringHash("em5::EventIdComponent");

    using qsf::Component::Component;

    // Null when the entity belongs to no current event.
    FreeplayEvent* getFreeplayEvent() const;
    void setEvent(FreeplayEvent* freeplayEvent, std::uint32_t reason);
    std::uint32_t getEventSpreadReason() const { return mReason; }

    // Gives the entity a component (made when missing) that names the event.
    static void addToEvent(qsf::Entity& entity, FreeplayEvent* freeplayEvent, std::uint32_t reason);

    CAMP_RTTI()

private:
    // By id: the event may end while the entity stays.
    std::uint32_t mFreeplayEventId = 0;
    std::uint32_t mReason = 0;
};

} // namespace em5

CAMP_TYPE_NONCOPYABLE(em5::EventIdComponent)
