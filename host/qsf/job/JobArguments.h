/*
 * Carries what each job callback gets on a tick: the ticked job id and the time that tick passed.
 */
#pragma once

#include "qsf/time/Time.h"

#include <cstdint>

namespace qsf
{

class JobArguments
{
public:
    JobArguments(std::uint32_t jobId, Time timePassed) : mJobId(jobId), mTimePassed(timePassed) {}

    std::uint32_t getJobId() const { return mJobId; }
    Time getTimePassed() const { return mTimePassed; }
    // Seconds are narrowed to float.
    float getSecondsPassed() const { return static_cast<float>(mTimePassed.getSeconds()); }

private:
    std::uint32_t mJobId;
    Time mTimePassed;
};

} // namespace qsf
