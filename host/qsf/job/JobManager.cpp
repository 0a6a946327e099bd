#include "qsf/job/JobManager.h"

namespace qsf
{

void JobManager::tick(std::uint32_t jobId, Time timePassed)
{
    const JobArguments arguments(jobId, timePassed);
    mRegistry.dispatch([jobId](const JobRegistration& registration) { return registration.jobId == jobId; },
                       [&arguments](const Callback& callback) { callback(arguments); });
}

std::size_t JobManager::getRegistrationCount(std::uint32_t jobId) const
{
    return mRegistry.count([jobId](const JobRegistration& registration)
                           { return registration.jobId == jobId; });
}

} // namespace qsf
