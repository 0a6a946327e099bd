#pragma once

#include "qsf/time/Time.h"

#include <string>
#include <utility>

namespace qsf
{

// One animation played on a mesh; it finishes after its length unless it loops.
class MeshAnimationChannel
{
public:
    MeshAnimationChannel(std::string animation, Time length, bool loop)
        : mAnimation(std::move(animation)), mLength(length), mLoop(loop)
    {
    }

    const std::string& getAnimation() const { return mAnimation; }
    bool isLooping() const { return mLoop; }
    bool isFinished() const { return !mLoop && mPlayed >= mLength; }
    void advance(Time timePassed) { mPlayed += timePassed; }

private:
    std::string mAnimation;
    Time mLength;
    bool mLoop;
    Time mPlayed;
};

} // namespace qsf
