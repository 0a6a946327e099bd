#pragma once

#include "qsf/job/JobArguments.h"
#include "qsf/job/JobProxy.h"
#include "qsf/time/Time.h"

#include <glm/gtc/quaternion.hpp>

#include <cstdint>
#include <vector>

namespace script
{

// Flies the game's main camera along a track of waypoint entities in simulated time:
// straight from one waypoint to the next, each stretch in its own time, lifted by a
// height and turned about the up axis by a number of degrees per stretch. The manager
// creates and deletes the one instance; MoveCameraOnCameraTrack fills the track and
// starts the job, which ends itself when the track is done.
class ScenarioCameraMovement
{
public:
    struct TrackPoint
    {
        std::uint64_t entityId = 0;
        // Seconds from this waypoint to the next.
        float segmentSeconds = 0.0f;
        // Degrees of turn added over the stretch that starts here.
        float yawDegrees = 0.0f;
    };

    // Null while no instance exists.
    static ScenarioCameraMovement* instance;

    // Creates the instance unless one exists.
    static void Startup();
    // Deletes the instance; callers call it only while one exists.
    static void Shutdown();

    ScenarioCameraMovement() = default;
    ScenarioCameraMovement(const ScenarioCameraMovement&) = delete;
    ScenarioCameraMovement& operator=(const ScenarioCameraMovement&) = delete;

    void UpdateJob(const qsf::JobArguments& arguments);

    std::vector<TrackPoint> track;
    qsf::JobProxy jobProxy;
    // The camera's rotation at the start of the track.
    glm::quat baseRotation{1.0f, 0.0f, 0.0f, 0.0f};
    qsf::Time elapsedTime = qsf::Time::ZERO;
    // Added to the height of every camera position.
    float heightOffset = 0.0f;
};

} // namespace script
