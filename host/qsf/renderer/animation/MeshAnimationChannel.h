#pragma once

#include "qsf/asset/AssetProxy.h"
#include "qsf/time/Time.h"

namespace qsf
{

// One animation playing on a mesh. The game advances it while rendering; here it keeps
// what it was asked to do, and the offset (0 start, 1 end) stays where it was set.
class MeshAnimationChannel
{
public:
    explicit MeshAnimationChannel(const AssetProxy& animation) : mAnimation(animation) {}

    const AssetProxy& getAnimation() const { return mAnimation; }

    float getSpeed() const { return mSpeed; }
    void setSpeed(float speed) { mSpeed = speed; }
    float getOffset() const { return mOffset; }
    void setOffset(float offset) { mOffset = offset; }

    bool isLooped() const { return mLooped; }
    bool isReversed() const { return mReversed; }
    // Zero when the animation started at once.
    Time getBlendTime() const { return mBlendTime; }

    void setPlayback(bool looped, bool reversed, Time blendTime)
    {
        mLooped = looped;
        mReversed = reversed;
        mBlendTime = blendTime;
    }

private:
    AssetProxy mAnimation;
    float mSpeed = 1.0f;
    float mOffset = 0.0f;
    bool mLooped = false;
    bool mReversed = false;
    Time mBlendTime = Time::ZERO;
};

} // namespace qsf
