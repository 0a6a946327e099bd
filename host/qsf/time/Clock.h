#pragma once

#include "qsf/time/Time.h"

#include <cstdint>

namespace qsf
{

// The time of one tick, as a job hands it to what it updates, and the count of the
// simulation's signals (steps): the multiplayer data cache applies what it received for a
// step when the clock reaches it.
class Clock
{
public:
    explicit Clock(Time timePassed = Time::ZERO) : mTimePassed(timePassed) {}

    Time getTimePassed() const { return mTimePassed; }

    std::uint32_t getSignalCounter() const { return mSignalCounter; }
    void setSignalCounter(std::uint32_t counter) { mSignalCounter = counter; }
    void signal() { ++mSignalCounter; }

private:
    Time mTimePassed;
    std::uint32_t mSignalCounter = 0;
};

} // namespace qsf
