/*
 * Stores the sound settings, keeping the context entity as an id plus a creation number. On the
 * first update it configures the proxy and plays the sound. A waiting action then stays active
 * until the proxy stops playing.
 */
#include "em5/action/PlayAudioAction.h"

#include "qsf/map/Map.h"

#include <utility>

namespace em5
{

PlayAudioAction::~PlayAudioAction()
{
    // Only a sound waited for is stopped; a sound the action did not wait for plays on after the
    // action goes.
    if (mWaitForFinish)
    {
        mAudioProxy.stop();
    }
}

void PlayAudioAction::init(const std::string& audioFile, const qsf::Entity* entity, bool spatial, bool loop,
                           bool waitForFinish, boost::optional<qsf::Time> time, bool detach)
{
    mAudioFile = audioFile;
    // All bits set stands for no entity, the value getContextEntityId then reports.
    mContextEntityId = entity != nullptr ? entity->getId() : ~std::uint64_t(0);
    mContextCreationNumber = entity != nullptr ? entity->getCreationNumber() : 0;
    mSpatial = spatial;
    mLoop = loop;
    mWaitForFinish = waitForFinish;
    mTime = std::move(time);
    mDetach = detach;
}

qsf::action::Result PlayAudioAction::updateAction(const qsf::Clock&)
{
    if (!mStarted)
    {
        mStarted = true;
        mAudioProxy.setSource(mAudioFile);
        mAudioProxy.setSpatial(mSpatial);
        // The entity may have gone since the push, its id taken by another; the sound then
        // belongs to none.
        if (const qsf::Entity* entity = getMap().getKeptEntity(mContextEntityId, mContextCreationNumber);
            entity != nullptr)
        {
            mAudioProxy.setContextEntity(*entity);
        }
        // Looping is set before play so the sound starts out looping.
        if (mLoop)
        {
            mAudioProxy.loop();
        }
        mAudioProxy.play();
        return mWaitForFinish ? qsf::action::RESULT_CONTINUE : qsf::action::RESULT_DONE;
    }
    return mAudioProxy.isPlaying() ? qsf::action::RESULT_CONTINUE : qsf::action::RESULT_DONE;
}

} // namespace em5
