#include "qsf/job/JobManager.h"

namespace qsf
{

void JobManager::tick(std::uint32_t jobId, Time timePassed)
{
    const JobArguments arguments(jobId, timePassed);
    mRegistry.dispatch(
        [jobId, timePassed](JobRegistration& registration)
        {
            if (registration.jobId != jobId)
            {
                return false;
            }
            registration.sinceLastCall += timePassed;
            if (registration.sinceLastCall < registration.timeBetweenCalls)
            {
                return false;
            }
            registration.sinceLastCall = Time();
            return true;
        },
        [&arguments](const Callback& callback) { callback(arguments); });
}

std::size_t JobManager::getRegistrationCount(std::uint32_t jobId) const
{
    return mRegistry.count([jobId](const JobRegistration& registration)
                           { return registration.jobId == jobId; });
}

} // namespace qsf
