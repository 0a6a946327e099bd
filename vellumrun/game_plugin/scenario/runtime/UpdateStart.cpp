#include "scenario/runtime/UpdateStart.h"

#include "scenario/runtime/UpdateBudget.h"

#include "em5/job/Jobs.h"

namespace script
{

void UpdateStart::start()
{
    mTicked = 0;
    mRealtimeJob.registerAt(
        em5::Jobs::REALTIME_GUI_DEBUG,
        [this](const qsf::JobArguments&) { onTick(em5::Jobs::REALTIME_GUI_DEBUG); },
        qsf::jobs::JobConfiguration(2));
    mSimulationJob.registerAt(
        em5::Jobs::SIMULATION_LOGIC,
        [this](const qsf::JobArguments&) { onTick(em5::Jobs::SIMULATION_LOGIC); },
        qsf::jobs::JobConfiguration(2));
}

void UpdateStart::stop()
{
    mRealtimeJob.unregister();
    mSimulationJob.unregister();
}

void UpdateStart::onTick(std::uint32_t jobId)
{
    const unsigned bit = jobId == em5::Jobs::REALTIME_GUI_DEBUG ? 1u : 2u;
    if ((mTicked & bit) != 0 || mTicked == 0)
    {
        UpdateBudget::get().startUpdate();
        mTicked = 0;
    }
    mTicked |= bit;
}

} // namespace script
