/*
 * Starts one update of the scripts per frame from whichever of the two jobs ticks, and keeps in
 * mTicked the jobs that have ticked since the last start. A job that ticks again marks a new
 * frame. The budget then resets, and UpdateTurns gives waiting work its turn, limited to the jobs
 * that ticked in the frame just ended.
 */
#include "scenario/runtime/UpdateStart.h"

#include "scenario/runtime/UpdateBudget.h"
#include "scenario/runtime/UpdateTurns.h"

#include "em5/job/Jobs.h"

#include <array>
#include <span>

namespace script
{

namespace
{
constexpr std::array<std::uint32_t, 2> JOBS{em5::Jobs::REALTIME_GUI_DEBUG, em5::Jobs::SIMULATION_LOGIC};

unsigned bitOf(std::uint32_t jobId)
{
    return jobId == em5::Jobs::REALTIME_GUI_DEBUG ? 1u : 2u;
}
} // namespace

void UpdateStart::start()
{
    // Cleared so the first tick after start begins an update; that first update passes no ticked
    // jobs.
    mTicked = 0;
    mRealtimeJob.registerAt(
        em5::Jobs::REALTIME_GUI_DEBUG,
        [this](const qsf::JobArguments& arguments)
        { onTick(em5::Jobs::REALTIME_GUI_DEBUG, arguments.getTimePassed()); },
        qsf::jobs::JobConfiguration(2));
    mSimulationJob.registerAt(
        em5::Jobs::SIMULATION_LOGIC,
        [this](const qsf::JobArguments& arguments)
        { onTick(em5::Jobs::SIMULATION_LOGIC, arguments.getTimePassed()); },
        qsf::jobs::JobConfiguration(2));
}

void UpdateStart::stop()
{
    mRealtimeJob.unregister();
    mSimulationJob.unregister();
}

void UpdateStart::onTick(std::uint32_t jobId, qsf::Time timePassed)
{
    // Example: realtime, then simulation, each frame: realtime's second tick finds bit 1 set and
    // starts an update with both jobs.
    if ((mTicked & bitOf(jobId)) != 0 || mTicked == 0)
    {
        std::array<std::uint32_t, JOBS.size()> ticked{};
        std::size_t tickedCount = 0;
        for (const std::uint32_t job : JOBS)
        {
            if ((mTicked & bitOf(job)) != 0)
            {
                ticked[tickedCount++] = job;
            }
        }
        mTicked = 0;
        UpdateBudget::get().startUpdate();
        // What waited goes first, before any script's own job ticks in this update.
        UpdateTurns::get().startUpdate(timePassed,
                                       std::span<const std::uint32_t>(ticked.data(), tickedCount));
    }
    mTicked |= bitOf(jobId);
}

} // namespace script
