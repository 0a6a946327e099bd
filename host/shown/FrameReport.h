#pragma once

#include "qsf/time/Time.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include <optional>

namespace host
{

// What a rendered frame would show of things the stand-in only records, as tagged
// lines: the main camera's pose, while it moves at most once per second of simulated
// time and once more where it comes to rest, and bones whose pose a script changed.
class FrameReport
{
public:
    // Called once after every frame's jobs.
    void show(qsf::Time frameTime);

private:
    struct Pose
    {
        glm::vec3 position;
        glm::quat rotation;
        bool operator==(const Pose&) const = default;
    };

    void showCamera(qsf::Time frameTime);

    std::optional<Pose> mShownPose;
    std::optional<Pose> mLastPose;
    bool mMoving = false;
    qsf::Time mSinceShown = qsf::Time::ZERO;
};

} // namespace host
