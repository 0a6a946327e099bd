/*
 * An action that finishes once the simulated time summed over its updates reaches the wait time
 * given to init.
 */
#pragma once

#include "qsf/base/StringHash.h"
#include "qsf/logic/Action.h"
#include "qsf/time/Time.h"

#include <cstdint>

namespace qsf
{

// Holds the plan for a span of simulated time.
class WaitAction : public Action
{
public:
    static constexpr std::uint32_t ACTION_ID = StringHash("qsf::WaitAction");

    WaitAction() : Action(ACTION_ID) {}

    void init(Time waitTime) { mWaitTime = waitTime; }
    Time getWaitTime() const { return mWaitTime; }

    const char* campClassName() const override { return "qsf::WaitAction"; }
    action::Result updateAction(const Clock& clock) override
    {
        // Time counts from the first update, not from init. With 0.5 s ticks, a 2 s wait is done
        // on the fourth update.
        mElapsed += clock.getTimePassed();
        return mElapsed >= mWaitTime ? action::RESULT_DONE : action::RESULT_CONTINUE;
    }

private:
    Time mWaitTime;
    Time mElapsed;
};

} // namespace qsf
