/*
 * Records whether a diving spot is ready and which freeplay event it belongs to, showing every
 * call as a "[DIVING]" line.
 */
#include "em5/component/DivingSpotComponent.h"

#include "em5/freeplay/ShownForEvent.h"
#include "shown/ShownEvents.h"

#include <string>

namespace em5
{

void DivingSpotComponent::setIntact(bool intact, FreeplayEvent* freeplayEvent)
{
    mIntact = intact;
    // A null event is stored as id 0, the value that means none.
    mFreeplayEventId = freeplayEvent != nullptr ? freeplayEvent->getId() : 0;
    host::show("DIVING", "spot on entity " + std::to_string(getEntityId()) +
                             (intact ? ": ready" : ": closed") + shownForEvent(freeplayEvent));
}

} // namespace em5
