/*
 * Keeps a line of TurnTakers that wait for the next update, and gives each its turn at an update's
 * start, starved ones first. A taker joins with a fresh id on construction and leaves on
 * destruction. A place in the line holds that id and a wait number, so a taker that has left or
 * waited again since is skipped. A turn that reports done ends the wait; a wait longer than
 * LONG_WAIT is warned of once, and so is its end.
 */
#include "scenario/runtime/UpdateTurns.h"

#include "plugin/Log.h"
#include "scenario/runtime/UpdateBudget.h"

#include <algorithm>

namespace script
{

TurnTaker::TurnTaker() : mId(UpdateTurns::get().join(*this)) {}

TurnTaker::~TurnTaker()
{
    UpdateTurns::get().leave(*this);
}

void TurnTaker::waitForTurn(bool ranNothing)
{
    UpdateTurns::get().wait(*this, ranNothing);
}

UpdateTurns& UpdateTurns::get()
{
    static UpdateTurns turns;
    return turns;
}

std::uint32_t UpdateTurns::join(TurnTaker& taker)
{
    // Ids only grow, so a new taker at a freed address never matches an old place.
    const std::uint32_t id = ++mNextId;
    mTakers.emplace(id, &taker);
    return id;
}

void UpdateTurns::leave(TurnTaker& taker)
{
    mTakers.erase(taker.mId);
}

TurnTaker* UpdateTurns::find(std::uint32_t id) const
{
    const auto found = mTakers.find(id);
    return found != mTakers.end() ? found->second : nullptr;
}

TurnTaker* UpdateTurns::holder(const Place& place) const
{
    TurnTaker* taker = find(place.id);
    return taker != nullptr && taker->mWaiting && taker->mWait == place.wait ? taker : nullptr;
}

void UpdateTurns::wait(TurnTaker& taker, bool ranNothing)
{
    // A second wait keeps the taker's first place in line.
    if (taker.mWaiting)
    {
        return;
    }
    taker.mWaiting = true;
    taker.mStarved = ranNothing;
    taker.mWaitingSince = mClock;
    taker.mWait = ++mWaits;
    mWaiting.push_back(Place{taker.mId, taker.mWait});
}

void UpdateTurns::doneWaiting(TurnTaker& taker)
{
    taker.mWaiting = false;
    if (taker.mWarned)
    {
        taker.mWarned = false;
        VELLUMRUN_LOG(qsf::LOG_WARNING, taker.turnOwner() << " have caught up after waiting "
                                                          << (mClock - taker.mWaitingSince).getSeconds()
                                                          << " s for their turn");
    }
}

void UpdateTurns::startUpdate(qsf::Time timePassed, std::span<const std::uint32_t> tickedJobs)
{
    mClock += timePassed;
    // Places, looked up before each turn: a turn may end any taker, its own included.
    std::vector<Place> order = mWaiting;
    // Starved takers move to the front, and others keep their order of arrival.
    std::stable_partition(order.begin(), order.end(),
                          [this](const Place& place)
                          {
                              const TurnTaker* taker = holder(place);
                              return taker != nullptr && taker->mStarved;
                          });
    const UpdateBudget& budget = UpdateBudget::get();
    for (const Place& place : order)
    {
        TurnTaker* taker = holder(place);
        if (taker == nullptr)
        {
            continue;
        }
        const std::uint32_t job = taker->turnJob();
        // A taker bound to a job that did not tick in the last frame waits on without becoming
        // starved.
        if (job != TurnTaker::ANY_JOB &&
            std::find(tickedJobs.begin(), tickedJobs.end(), job) == tickedJobs.end())
        {
            continue;
        }
        if (!budget.effectRunsLeft())
        {
            // The scan goes on with the budget spent, so every remaining eligible taker is marked
            // to go first next update.
            taker->mStarved = true;
            continue;
        }
        taker->mStarved = false;
        if (taker->takeTurn())
        {
            // Looked up again because the turn may have destroyed the taker.
            if (TurnTaker* still = find(place.id); still != nullptr)
            {
                doneWaiting(*still);
            }
        }
    }
    tidyAndWarn();
}

void UpdateTurns::tidyAndWarn()
{
    // Drops places whose taker left, finished, or waits under a newer number, so find below always
    // succeeds.
    std::erase_if(mWaiting, [this](const Place& place) { return holder(place) == nullptr; });
    for (const Place& place : mWaiting)
    {
        TurnTaker* taker = find(place.id);
        if (!taker->mWarned && mClock - taker->mWaitingSince > LONG_WAIT)
        {
            taker->mWarned = true;
            VELLUMRUN_LOG(qsf::LOG_WARNING,
                          taker->turnOwner()
                              << " have waited more than a second for their turn in the"
                                 " scripts' updates; they go on as each update's budget allows");
        }
    }
}

} // namespace script
