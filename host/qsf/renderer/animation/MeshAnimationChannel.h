#pragma once

#include "qsf/asset/AssetProxy.h"
#include "qsf/time/Time.h"

#include <cstdint>

namespace qsf
{

// One animation playing on a mesh. The stand-in has no meshes: a channel keeps what it was
// asked to do, its offset (0 start, 1 end) stays where it was set, and a playback finishes once
// em5::Jobs::SIMULATION_LOGIC has ticked for its length unless it loops. A playback started
// during a tick plays that tick's time, so whoever asks in the same tick sees the same state.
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

    // Starts the animation over with these settings, as a new playback.
    void setPlayback(bool looped, bool reversed, Time blendTime);
    // Counts the playbacks started in this channel: one that is not the current any more has ended.
    std::uint32_t getPlayback() const { return mPlayback; }

    bool isFinished() const;
    // True once for each playback, when asked after it finished.
    bool takeFinish();

private:
    AssetProxy mAnimation;
    Time mLength;
    Time mStart;
    std::uint32_t mPlayback = 0;
    bool mFinishTaken = false;
    float mSpeed = 1.0f;
    float mOffset = 0.0f;
    bool mLooped = false;
    bool mReversed = false;
    Time mBlendTime = Time::ZERO;
};

} // namespace qsf
