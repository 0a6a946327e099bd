/*
 * Wraps one job registration in a handle: registering replaces the one held, and the accessors
 * read or change the registry entry's key in place.
 */
#include "qsf/job/JobProxy.h"

#include "qsf/Qsf.h"

namespace qsf
{

bool JobProxy::registerAt(std::uint32_t jobId, const JobManager::Callback& callback,
                          const jobs::JobConfiguration& configuration)
{
    // Released first, so a registration that fails leaves the proxy unregistered rather than still
    // holding the old one.
    mHandle.release();
    Qsf* qsf = Qsf::instance();
    if (qsf == nullptr)
    {
        return false;
    }
    mHandle.hold(qsf->getJobManager().getRegistry().add(JobRegistration{jobId, configuration, Time(), Time()},
                                                        callback));
    return true;
}

std::uint32_t JobProxy::getJobId() const
{
    const auto* entry = mHandle.get();
    return entry != nullptr ? entry->key.jobId : 0;
}

std::uint32_t JobProxy::getConfigurationValue() const
{
    const auto* entry = mHandle.get();
    return entry != nullptr ? entry->key.configuration.getValue() : 0;
}

void JobProxy::changeTimeBetweenCalls(Time timeBetweenCalls)
{
    if (auto* entry = mHandle.get(); entry != nullptr)
    {
        // Written into the registry entry, so the next tick uses it; the time already added since
        // the last call is kept.
        entry->key.timeBetweenCalls = timeBetweenCalls;
    }
}

Time JobProxy::getTimeBetweenCalls() const
{
    const auto* entry = mHandle.get();
    return entry != nullptr ? entry->key.timeBetweenCalls : Time();
}

} // namespace qsf
