#pragma once

#include "qsf/job/JobManager.h"

namespace qsf
{

// One job registration of a plug-in object; unregisters when destroyed.
class JobProxy
{
public:
    // False when there is no host to register with.
    bool registerAt(std::uint32_t jobId, const JobManager::Callback& callback,
                    const jobs::JobConfiguration& configuration = jobs::JobConfiguration());
    void unregister() { mHandle.release(); }
    bool isValid() const { return mHandle.isHeld(); }
    // Zero while not registered.
    std::uint32_t getJobId() const;
    std::uint32_t getConfigurationValue() const;
    // The least time between two calls; nothing while not registered.
    void changeTimeBetweenCalls(Time timeBetweenCalls);
    Time getTimeBetweenCalls() const;

private:
    detail::RegistrationHandle<JobManager::Registry> mHandle;
};

} // namespace qsf
