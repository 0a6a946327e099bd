/*
 * Advances each job's clock and runs the registrations of the ticked id whose interval has been
 * reached; a tick nested inside a callback on the same id keeps the outer tick's start.
 */
#include "qsf/job/JobManager.h"

namespace qsf
{

void JobManager::tick(std::uint32_t jobId, Time timePassed)
{
    // A callback may tick the same job again: its time belongs to the outer tick.
    JobClock& clock = mClocks[jobId];
    // Only the outermost tick sets and later clears tickStart, so a nested tick leaves the
    // recorded start in place.
    const bool outermost = !clock.tickStart.has_value();
    if (outermost)
    {
        clock.tickStart = clock.elapsed;
    }
    clock.elapsed += timePassed;
    const JobArguments arguments(jobId, timePassed);
    mRegistry.dispatch(
        [jobId, timePassed](JobRegistration& registration)
        {
            if (registration.jobId != jobId)
            {
                return false;
            }
            // With an interval of 0.5s and ticks of 0.2s the counter reads 0.2, 0.4, then 0.6, so
            // the third tick fires and the counter resets, dropping the 0.1s overshoot.
            registration.sinceLastCall += timePassed;
            if (registration.sinceLastCall < registration.timeBetweenCalls)
            {
                return false;
            }
            registration.sinceLastCall = Time();
            return true;
        },
        [&arguments](const Callback& callback) { callback(arguments); });
    if (outermost)
    {
        mClocks[jobId].tickStart.reset();
    }
}

Time JobManager::getElapsedTime(std::uint32_t jobId) const
{
    const auto clock = mClocks.find(jobId);
    return clock != mClocks.end() ? clock->second.elapsed : Time::ZERO;
}

Time JobManager::getTickStartTime(std::uint32_t jobId) const
{
    const auto clock = mClocks.find(jobId);
    // Outside a tick this is the elapsed time; during a 1s tick that began at 2s it answers 2
    // while the elapsed time reads 3.
    return clock != mClocks.end() ? clock->second.tickStart.value_or(clock->second.elapsed) : Time::ZERO;
}

std::size_t JobManager::getRegistrationCount(std::uint32_t jobId) const
{
    return mRegistry.count([jobId](const JobRegistration& registration)
                           { return registration.jobId == jobId; });
}

} // namespace qsf
