#pragma once

#include "qsf/job/JobProxy.h"

#include <glm/vec3.hpp>

#include <vector>

namespace script
{

// The camera-track singleton. The manager creates and deletes it; the effect that
// feeds a track and starts its job is not built yet.
class ScenarioCameraMovement
{
public:
    struct Waypoint
    {
        glm::vec3 position{0.0f};
        glm::vec3 lookAt{0.0f};
        float seconds = 0.0f;
    };

    // Creates the singleton unless one exists.
    static void Startup();
    // Deletes the singleton; callers call it only while one exists.
    static void Shutdown();

    ScenarioCameraMovement() = default;
    ScenarioCameraMovement(const ScenarioCameraMovement&) = delete;
    ScenarioCameraMovement& operator=(const ScenarioCameraMovement&) = delete;

    std::vector<Waypoint> track;
    qsf::JobProxy updateJobProxy;
    std::size_t currentWaypoint = 0;
    float secondsOnWaypoint = 0.0f;
};

// The current camera track; null while none exists.
extern ScenarioCameraMovement* gScenarioCameraMovement;

} // namespace script
