#pragma once

#include "qsf/base/StringHash.h"
#include "qsf/component/Component.h"

#include <cstdint>

namespace em5
{

class FreeplayEvent;

// A place in the water where a diver may search. Made ready for a search it is shown as
// "[DIVING] spot on entity <id>: ready" (with the event it belongs to).
class DivingSpotComponent : public qsf::Component
{
public:
    static constexpr std::uint32_t COMPONENT_ID = qsf::StringHash("em5::DivingSpotComponent");

    using qsf::Component::Component;

    bool isIntact() const { return mIntact; }
    // The event, by id (it may end while the spot stays); 0 for none.
    std::uint32_t getFreeplayEventId() const { return mFreeplayEventId; }
    void setIntact(bool intact, FreeplayEvent* freeplayEvent);

    CAMP_RTTI()

private:
    bool mIntact = false;
    std::uint32_t mFreeplayEventId = 0;
};

} // namespace em5

CAMP_TYPE_NONCOPYABLE(em5::DivingSpotComponent)
