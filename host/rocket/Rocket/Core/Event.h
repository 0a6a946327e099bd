#pragma once

#include <map>
#include <string>

namespace Rocket::Core
{

class Element;

using String = std::string;
// Event parameters; the stand-in carries none.
using Dictionary = std::map<std::string, std::string>;

// One event on its way through the element tree: down from the document to the
// target's parent (capture), at the target, then up again (bubble).
class Event
{
public:
    enum EventPhase
    {
        PHASE_UNKNOWN,
        PHASE_CAPTURE,
        PHASE_TARGET,
        PHASE_BUBBLE
    };

    Event(Element* target, const String& type, const Dictionary& parameters, bool interruptible)
        : mTarget(target), mType(type), mParameters(parameters), mInterruptible(interruptible)
    {
    }

    Element* GetTargetElement() const { return mTarget; }
    Element* GetCurrentElement() const { return mCurrent; }
    const String& GetType() const { return mType; }
    EventPhase GetPhase() const { return mPhase; }
    const Dictionary& GetParameters() const { return mParameters; }

    // Stops the event after the element it is at, when it may be interrupted.
    void StopPropagation()
    {
        if (mInterruptible)
        {
            mStopped = true;
        }
    }
    bool IsPropagating() const { return !mStopped; }

    void SetPhase(EventPhase phase) { mPhase = phase; }
    void SetCurrentElement(Element* element) { mCurrent = element; }

private:
    Element* mTarget;
    Element* mCurrent = nullptr;
    String mType;
    Dictionary mParameters;
    bool mInterruptible;
    bool mStopped = false;
    EventPhase mPhase = PHASE_UNKNOWN;
};

} // namespace Rocket::Core
