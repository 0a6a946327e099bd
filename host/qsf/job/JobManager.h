#pragma once

#include "qsf/base/CallbackRegistry.h"
#include "qsf/job/JobArguments.h"
#include "qsf/job/JobConfiguration.h"

#include <boost/function.hpp>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <unordered_map>

namespace qsf
{

struct JobRegistration
{
    std::uint32_t jobId;
    jobs::JobConfiguration configuration;
    // Zero runs the callback on every tick; otherwise ticks add up their time until
    // it is reached, and the callback runs on that tick.
    Time timeBetweenCalls;
    Time sinceLastCall;
};

// Runs the callbacks registered on a job id when the fixture or the runner ticks
// that id; time moves only then.
class JobManager
{
public:
    using Callback = boost::function<void(const JobArguments&)>;
    using Registry = detail::CallbackRegistry<JobRegistration, Callback>;

    void tick(std::uint32_t jobId, Time timePassed);
    std::size_t getRegistrationCount(std::uint32_t jobId) const;

    // The time ticked on that job so far, the tick being run included.
    Time getElapsedTime(std::uint32_t jobId) const;
    // Where the tick being run on that job began; the elapsed time outside its ticks.
    Time getTickStartTime(std::uint32_t jobId) const;

    Registry& getRegistry() { return mRegistry; }

private:
    struct JobClock
    {
        Time elapsed;
        // Set while a tick runs on the job.
        std::optional<Time> tickStart;
    };

    Registry mRegistry;
    std::unordered_map<std::uint32_t, JobClock> mClocks;
};

} // namespace qsf
