#pragma once

#include "qsf/time/Time.h"

#include <cstdint>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

namespace script
{

class UpdateTurns;

// One that shares the scripts' updates: a script's handler, or the queue of the other peer's
// messages. What the update's budget stopped waits for its turn in a later update.
class TurnTaker
{
public:
    // Not bound to one job: its turns come in every update.
    static constexpr std::uint32_t ANY_JOB = 0;

    TurnTaker();
    // Leaves the turns: what it left waiting is dropped with it.
    virtual ~TurnTaker();
    TurnTaker(const TurnTaker&) = delete;
    TurnTaker& operator=(const TurnTaker&) = delete;

    // Its id among the turns; never reused, so an id kept past the taker finds nothing.
    std::uint32_t turnId() const { return mId; }
    bool waitsForTurn() const { return mWaiting; }

protected:
    // Goes on with what waited, within the update's budget; true when nothing waits any more.
    virtual bool takeTurn() = 0;
    // Who waits, as the waiting lines name it.
    virtual std::string turnOwner() const = 0;
    // Whose ticks it belongs to: while that job does not tick (a paused game), it gets no turn.
    virtual std::uint32_t turnJob() const { return ANY_JOB; }

    // The update's budget stopped it: it goes on in its turn of a later update. `ranNothing` when
    // it got nothing of this update, which puts it before those that were cut midway.
    void waitForTurn(bool ranNothing);

private:
    friend class UpdateTurns;

    std::uint32_t mId;
    bool mWaiting = false;
    bool mStarved = false;
    bool mWarned = false;
    // When it began to wait, on the turns' clock.
    qsf::Time mWaitingSince;
    // Which of its waits it is in, so that a place in the line left by an earlier one is known.
    std::uint64_t mWait = 0;
};

// The turns of the scripts' updates. At the start of each update those that wait go first:
// those that got no turn in the last update, in the order they began to wait, then those cut
// midway. One that finishes its rest is done waiting; one that is stopped again waits on. A
// wait of more than a second is told once, and so is its end.
class UpdateTurns
{
public:
    // How long one may wait before a WARNING tells of it.
    static constexpr qsf::Time LONG_WAIT = qsf::Time::fromMilliseconds(1000);

    static UpdateTurns& get();

    // At the start of each update, once its budget is there: `timePassed` is the time of the tick
    // that starts it, `tickedJobs` the jobs that ticked in the last update.
    void startUpdate(qsf::Time timePassed, std::span<const std::uint32_t> tickedJobs);

    TurnTaker* find(std::uint32_t id) const;

private:
    friend class TurnTaker;

    std::uint32_t join(TurnTaker& taker);
    void leave(TurnTaker& taker);
    void wait(TurnTaker& taker, bool ranNothing);
    void doneWaiting(TurnTaker& taker);
    // Drops the places of those that no longer wait, and tells of the long waits.
    void tidyAndWarn();

    struct Place
    {
        std::uint32_t id = 0;
        std::uint64_t wait = 0;
    };
    // The taker of a place that is still its own, or null.
    TurnTaker* holder(const Place& place) const;

    std::unordered_map<std::uint32_t, TurnTaker*> mTakers;
    // Those that wait, in the order they began to. One that stops waiting or leaves keeps its place
    // until the update's start walks the line, so that nothing is erased from its middle.
    std::vector<Place> mWaiting;
    std::uint32_t mNextId = 0;
    std::uint64_t mWaits = 0;
    // The time of every update so far: the waits are measured on it, alike on every peer.
    qsf::Time mClock;
};

} // namespace script
