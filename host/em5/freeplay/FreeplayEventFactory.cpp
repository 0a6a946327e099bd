/*
 * Applies a definition's event type to a new event through camp reflection, only when the type is
 * set and the event's class reflects an "Eventtype" property.
 */
#include "em5/freeplay/FreeplayEventFactory.h"

#include "em5/freeplay/FreeplayEvent.h"

#include <camp/class.hpp>
#include <camp/userobject.hpp>

namespace em5
{

void FreeplayEventFactory::deserializeRandomFreeplayVariant(FreeplayEvent& freeplayEvent)
{
    const camp::UserObject event(freeplayEvent);
    if (!mDefinitionEventType.empty() && event.getClass().hasProperty("Eventtype"))
    {
        event.set("Eventtype", mDefinitionEventType);
    }
}

} // namespace em5
