#pragma once

#include "qsf/job/JobProxy.h"
#include "qsf/time/Time.h"

#include <cstdint>

namespace script
{

// Starts each update of the scripts: its budget, then the turns of what waited. Scripts run on two
// jobs, which the game ticks once a frame each in an order of its own, or only one of them; a frame
// begins where a job ticks that has ticked since the last start.
class UpdateStart
{
public:
    void start();
    void stop();

private:
    void onTick(std::uint32_t jobId, qsf::Time timePassed);

    qsf::JobProxy mRealtimeJob;
    qsf::JobProxy mSimulationJob;
    // The jobs that have ticked since the last start, one bit each.
    unsigned mTicked = 0;
};

} // namespace script
