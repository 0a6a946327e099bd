#pragma once

#include "qsf/time/Time.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include <cstdint>
#include <map>
#include <optional>

namespace host
{

// What a rendered frame would show of things the stand-in only records, as tagged
// lines: the main camera's pose, while it moves at most once per second of simulated
// time and once more where it comes to rest, bones whose pose a script changed, and
// particles switched on or off. Each game has one of its own, made once the game has started,
// so that what the game starts with is no news.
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
    void showParticles();

    std::optional<Pose> mShownPose;
    std::optional<Pose> mLastPose;
    bool mMoving = false;
    qsf::Time mSinceShown = qsf::Time::ZERO;
    // By entity id: whether its particles were on when last seen.
    std::map<std::uint64_t, bool> mParticlesOn;
};

} // namespace host
