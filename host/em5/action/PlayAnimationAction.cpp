/*
 * Stores the playback settings, then on the first update starts the animation and records its
 * channel and that channel's playback number. Later updates compare the mesh's current channel for
 * the animation, and its playback number, with the recorded ones. The action ends once either has
 * changed or the channel has finished.
 */
#include "em5/action/PlayAnimationAction.h"

#include "em5/game/animation/AnimationHelper.h"
#include "qsf/map/Entity.h"
#include "qsf/renderer/animation/MeshAnimationComponent.h"

#include <utility>

namespace em5
{

void PlayAnimationAction::init(const std::string& animation, bool waitForFinish, bool loop, bool reverse,
                               qsf::Time blendTime, boost::optional<qsf::Time> time)
{
    mAnimation = animation;
    mWaitForFinish = waitForFinish;
    mLoop = loop;
    mReverse = reverse;
    mBlendTime = blendTime;
    mTime = std::move(time);
}

qsf::action::Result PlayAnimationAction::updateAction(const qsf::Clock&)
{
    qsf::Entity& entity = getEntity();
    if (!mStarted)
    {
        mStarted = true;
        mChannel = AnimationHelper(entity).playAnimation(mAnimation, mLoop, mReverse, mBlendTime);
        // A null channel, when the animation did not start, makes the next update end a waiting
        // action.
        mPlayback = mChannel != nullptr ? mChannel->getPlayback() : 0;
        return mWaitForFinish ? qsf::action::RESULT_CONTINUE : qsf::action::RESULT_DONE;
    }
    // Looked up anew: the mesh may have lost its animations meanwhile.
    const auto* mesh = entity.getComponent<qsf::MeshAnimationComponent>();
    const bool playing = mChannel != nullptr && mesh != nullptr &&
                         mesh->getAnimationChannel(qsf::AssetProxy(mAnimation)) == mChannel &&
                         mChannel->getPlayback() == mPlayback && !mChannel->isFinished();
    return playing ? qsf::action::RESULT_CONTINUE : qsf::action::RESULT_DONE;
}

} // namespace em5
