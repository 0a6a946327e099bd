#pragma once

#include "em5/freeplay/ObjectiveList.h"

#include <camp/camptype.hpp>

#include <cstdint>
#include <string>
#include <unordered_set>

namespace qsf
{
class Entity;
}

namespace em5
{

// What the game keeps of an event's end.
struct FreeplayEventResult
{
    bool success = false;
};

// The texts an event's hints take.
struct EventHintParameters
{
    std::uint32_t hintMessageType = 0;
    std::string supervisorMessageIds;
};

// A freeplay event of the game. The event manager gives it its id and owns it; an event
// that its objectives end is shut down and destroyed by the manager. What a player sees of
// it (start, name, win, loss) is shown as "[EVENT]" lines.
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
    void setEventName(const std::string& name);

    State getState() const { return mState; }
    bool isRunning() const { return mState == State::RUNNING; }
    void setRunning();

    bool getCanWinEvent() const { return mCanWinEvent; }
    void setCanWinEvent(bool canWin) { mCanWinEvent = canWin; }
    bool getCanLoseEvent() const { return mCanLoseEvent; }
    void setCanLoseEvent(bool canLose) { mCanLoseEvent = canLose; }

    ObjectiveList& getObjectives() { return mObjectives; }
    const ObjectiveList& getObjectives() const { return mObjectives; }
    EventHintParameters& getHintParameters() { return mHintParameters; }

    // Judges a running event: a reached fail condition loses it (when it can be lost),
    // else all required objectives reached win it (when it has any and can be won).
    void checkObjectivesState();
    // Ids of the entities added to the event, in order.
    const std::vector<std::uint64_t>& getEventEntityIds() const { return mEventEntityIds; }
    // The first added entity that still exists and is not hidden; null when none.
    qsf::Entity* getRandomVisibleEventEntity() const;

    // The game's name of the event's class (the reflected class of a plug-in's event).
    virtual std::string campClassName() const { return "em5::FreeplayEvent"; }
    virtual bool startEvent()
    {
        setRunning();
        return true;
    }
    virtual void shutdownEvent() {}
    virtual void showSupervisorHint() {}
    virtual void onSuccess() {}
    virtual bool onFailure(FreeplayEventResult& result);
    // Asked by the freeplay system on every simulation step while the event runs.
    virtual void checkObjectives(float timePassed) { (void)timePassed, checkObjectivesState(); }
    virtual bool addEntityToEvent(qsf::Entity& entity, std::uint32_t reason, bool flag);
    virtual qsf::Entity* getRandomEventEntity() { return getRandomVisibleEventEntity(); }

    CAMP_RTTI()

private:
    void showState(const char* what) const;
    void end(State state, const char* what);

    std::uint32_t mId = 0;
    std::string mEventName;
    State mState = State::HIDDEN;
    bool mCanWinEvent = true;
    bool mCanLoseEvent = true;
    ObjectiveList mObjectives;
    EventHintParameters mHintParameters;
    std::vector<std::uint64_t> mEventEntityIds;
    // The same ids, to refuse one added again without a search: scripts add whole lists.
    std::unordered_set<std::uint64_t> mEventEntityIdSet;
};

} // namespace em5

CAMP_TYPE_NONCOPYABLE(em5::FreeplayEvent)
