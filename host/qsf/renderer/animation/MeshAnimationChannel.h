#pragma once

#include "qsf/asset/AssetProxy.h"
#include "qsf/time/Time.h"

namespace qsf
{

// One animation playing on a mesh. The stand-in has no meshes: a channel keeps what it was
// asked to do, its offset (0 start, 1 end) stays where it was set, and it finishes once it
// has played for its length unless it loops.
class MeshAnimationChannel
{
public:
    MeshAnimationChannel(const AssetProxy& animation, Time length) : mAnimation(animation), mLength(length) {}

    const AssetProxy& getAnimation() const { return mAnimation; }

    float getSpeed() const { return mSpeed; }
    void setSpeed(float speed) { mSpeed = speed; }
    float getOffset() const { return mOffset; }
    void setOffset(float offset) { mOffset = offset; }

    bool isLooped() const { return mLooped; }
    bool isReversed() const { return mReversed; }
    // Zero when the animation started at once.
    Time getBlendTime() const { return mBlendTime; }

    // Starts the animation over with these settings.
    void setPlayback(bool looped, bool reversed, Time blendTime)
    {
        mLooped = looped;
        mReversed = reversed;
        mBlendTime = blendTime;
        mPlayed = Time::ZERO;
    }

    bool isFinished() const { return !mLooped && mPlayed >= mLength; }
    void advance(Time timePassed) { mPlayed += timePassed; }

private:
    AssetProxy mAnimation;
    Time mLength;
    Time mPlayed = Time::ZERO;
    float mSpeed = 1.0f;
    float mOffset = 0.0f;
    bool mLooped = false;
    bool mReversed = false;
    Time mBlendTime = Time::ZERO;
};

} // namespace qsf
