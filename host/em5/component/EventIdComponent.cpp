/*
 * Links an entity to a freeplay event by id and spread reason. The event itself is looked up
 * through the plugin's freeplay event manager each time it is asked for.
 */
#include "em5/component/EventIdComponent.h"

#include "em5/freeplay/FreeplayEvent.h"
#include "em5/plugin/Plugin.h"
#include "qsf/map/Entity.h"

namespace em5
{

FreeplayEvent* EventIdComponent::getFreeplayEvent() const
{
    Plugin* plugin = Plugin::getInstance();
    // Id 0 means no event, and without a plugin there is nothing to search; both give null.
    return plugin != nullptr && mFreeplayEventId != 0
               ? plugin->getFreeplaySystem().getEventManager().getEventById(mFreeplayEventId)
               : nullptr;
}

void EventIdComponent::setEvent(FreeplayEvent* freeplayEvent, std::uint32_t reason)
{
    mFreeplayEventId = freeplayEvent != nullptr ? freeplayEvent->getId() : 0;
    mReason = reason;
}

void EventIdComponent::addToEvent(qsf::Entity& entity, FreeplayEvent* freeplayEvent, std::uint32_t reason)
{
    // An existing component is reused, so a second call overwrites the event and the reason.
    entity.getOrCreateComponent<EventIdComponent>()->setEvent(freeplayEvent, reason);
}

} // namespace em5
