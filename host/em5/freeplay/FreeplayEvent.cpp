#include "em5/freeplay/FreeplayEvent.h"

#include "shown/ShownEvents.h"

namespace em5
{

void FreeplayEvent::setEventName(const std::string& name)
{
    mEventName = name;
    host::show("EVENT", "event " + std::to_string(mId) + ": named " + name);
}

void FreeplayEvent::setRunning()
{
    mState = State::RUNNING;
    host::show("EVENT", "event " + std::to_string(mId) + ": started " + mEventName);
}

} // namespace em5
