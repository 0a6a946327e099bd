#pragma once

#include "qsf/base/StringHash.h"
#include "qsf/logic/Action.h"
#include "qsf/renderer/animation/MeshAnimationChannel.h"
#include "qsf/time/Time.h"

#include <boost/optional.hpp>

#include <cstdint>
#include <string>

namespace em5
{

// Plays an animation on its entity's mesh through em5::AnimationHelper: it starts the
// animation on its first update and ends then, or, when it waits, once its own playback has
// finished or been replaced by another (a looping one never finishes). The time is kept as given.
class PlayAnimationAction : public qsf::Action
{
public:
    static constexpr std::uint32_t ACTION_ID = qsf::StringHash("em5::PlayAnimationAction");

    PlayAnimationAction() : qsf::Action(ACTION_ID) {}

    void init(const std::string& animation, bool waitForFinish, bool loop, bool reverse, qsf::Time blendTime,
              boost::optional<qsf::Time> time);

    const std::string& getAnimation() const { return mAnimation; }
    bool waitsForFinish() const { return mWaitForFinish; }
    bool isLooping() const { return mLoop; }
    bool isReversed() const { return mReverse; }
    qsf::Time getBlendTime() const { return mBlendTime; }
    const boost::optional<qsf::Time>& getTime() const { return mTime; }

    const char* campClassName() const override { return "em5::PlayAnimationAction"; }
    qsf::action::Result updateAction(const qsf::Clock& clock) override;

private:
    std::string mAnimation;
    bool mWaitForFinish = false;
    bool mLoop = false;
    bool mReverse = false;
    qsf::Time mBlendTime;
    boost::optional<qsf::Time> mTime;
    bool mStarted = false;
    // The channel the animation plays in and this action's playback in it: an animation played
    // again reuses its channel, and that ends this action's playback.
    qsf::MeshAnimationChannel* mChannel = nullptr;
    std::uint32_t mPlayback = 0;
};

} // namespace em5
