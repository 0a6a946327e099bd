/*
 * Times each playback of a channel against the clock of the simulation-logic job, read from the
 * host instance.
 */
#include "qsf/renderer/animation/MeshAnimationChannel.h"

#include "em5/job/Jobs.h"
#include "qsf/Qsf.h"

namespace qsf
{

namespace
{

// Without a host no time passes.
Time simulatedTime(bool tickStart)
{
    Qsf* const qsf = Qsf::instance();
    if (qsf == nullptr)
    {
        return Time::ZERO;
    }
    const JobManager& jobs = qsf->getJobManager();
    // A start is stamped with the tick's start time, while isFinished compares against elapsed
    // time, so playbacks started within one tick share one start.
    return tickStart ? jobs.getTickStartTime(em5::Jobs::SIMULATION_LOGIC)
                     : jobs.getElapsedTime(em5::Jobs::SIMULATION_LOGIC);
}

} // namespace

void MeshAnimationChannel::setPlayback(bool looped, bool reversed, Time blendTime)
{
    mLooped = looped;
    mReversed = reversed;
    mBlendTime = blendTime;
    mStart = simulatedTime(true);
    ++mPlayback;
    mFinishTaken = false;
}

bool MeshAnimationChannel::isFinished() const
{
    // A looped playback never finishes; with a length of 1 s, one started at 2 s counts as
    // finished from 3 s on.
    return !mLooped && simulatedTime(false) - mStart >= mLength;
}

bool MeshAnimationChannel::takeFinish()
{
    if (mFinishTaken || !isFinished())
    {
        return false;
    }
    mFinishTaken = true;
    return true;
}

} // namespace qsf
