#pragma once

#include "qsf/time/Time.h"

namespace qsf
{

// The time of one tick, as a job hands it to what it updates.
class Clock
{
public:
    explicit Clock(Time timePassed = Time::ZERO) : mTimePassed(timePassed) {}

    Time getTimePassed() const { return mTimePassed; }

private:
    Time mTimePassed;
};

} // namespace qsf
