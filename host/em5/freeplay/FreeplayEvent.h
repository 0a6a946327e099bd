#pragma once

#include <camp/camptype.hpp>

#include <cstdint>
#include <string>

namespace em5
{

// A freeplay event of the game. The event manager gives it its id and owns it; an event
// that its objectives end is shut down and destroyed by the manager.
class FreeplayEvent
{
public:
    enum class State
    {
        HIDDEN,
        RUNNING,
        SUCCESS,
        FAILED
    };

    FreeplayEvent() = default;
    virtual ~FreeplayEvent() = default;
    FreeplayEvent(const FreeplayEvent&) = delete;
    FreeplayEvent& operator=(const FreeplayEvent&) = delete;

    std::uint32_t getId() const { return mId; }
    void setId(std::uint32_t id) { mId = id; }

    const std::string& getEventName() const { return mEventName; }
    // A player sees the new name: "[EVENT] event <id>: named <name>".
    void setEventName(const std::string& name);

    State getState() const { return mState; }
    bool isRunning() const { return mState == State::RUNNING; }
    // A player sees the start: "[EVENT] event <id>: started <name>".
    void setRunning();

    bool getCanWinEvent() const { return mCanWinEvent; }
    void setCanWinEvent(bool canWin) { mCanWinEvent = canWin; }
    bool getCanLoseEvent() const { return mCanLoseEvent; }
    void setCanLoseEvent(bool canLose) { mCanLoseEvent = canLose; }

    // The game's name of the event's class (the reflected class of a plug-in's event).
    virtual std::string campClassName() const { return "em5::FreeplayEvent"; }

    virtual bool startEvent()
    {
        setRunning();
        return true;
    }
    virtual void shutdownEvent() {}

    CAMP_RTTI()

private:
    std::uint32_t mId = 0;
    std::string mEventName;
    State mState = State::HIDDEN;
    bool mCanWinEvent = true;
    bool mCanLoseEvent = true;
};

} // namespace em5

CAMP_TYPE_NONCOPYABLE(em5::FreeplayEvent)
