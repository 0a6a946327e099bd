/*
 * Flies the camera as a job. Startup creates the single instance. Once its track is filled and
 * jobProxy is registered, each UpdateJob call adds the frame's time to elapsedTime and finds the
 * stretch that this time falls in. It then places the camera between the two waypoint entities of
 * that stretch, raised by heightOffset and turned from baseRotation. The job unregisters itself in
 * three cases: time runs past every stretch, the last waypoint's stretch is reached, or a
 * zero-second stretch is reached.
 */
#include "scenario/effect/camera/ScenarioCameraMovement.h"

#include "plugin/Log.h"
#include "scenario/effect/EffectHelpers.h"
#include "scenario/runtime/MainMapEntity.h"

#include "em5/application/ZavudavorEda.h"
#include "qsf/component/TransformComponent.h"
#include "qsf/map/EntityHelper.h"
#include "qsf/math/EulerAngles.h"

#include <cstddef>

namespace script
{

ScenarioCameraMovement* ScenarioCameraMovement::instance = nullptr;

namespace
{

// The transform of the camera the game's window shows; null without one.
qsf::TransformComponent* cameraTransform()
{
    em5::ZavudavorEda* application = em5::ZavudavorEda::getInstance();
    if (application == nullptr)
    {
        return nullptr;
    }
    // The camera component comes from the render window, and the transform is read from that
    // component's prototype, so a camera without a prototype also gives null.
    qsf::Component* camera = application->getRenderWindow().getCameraComponent();
    if (camera == nullptr || camera->getPrototype() == nullptr)
    {
        return nullptr;
    }
    return camera->getPrototype()->getComponent<qsf::TransformComponent>();
}

} // namespace

void ScenarioCameraMovement::Startup()
{
    if (instance == nullptr)
    {
        instance = new ScenarioCameraMovement();
    }
}

void ScenarioCameraMovement::Shutdown()
{
    VELLUMRUN_LOG(qsf::LOG_INFO, "ScenarioCameraMovement shutdown");
    // The job is unregistered before the delete, so it no longer calls UpdateJob on the freed
    // instance.
    instance->jobProxy.unregister();
    delete instance;
    instance = nullptr;
    VELLUMRUN_LOG(qsf::LOG_INFO, "ScenarioCameraMovement shutdown finished");
}

void ScenarioCameraMovement::UpdateJob(const qsf::JobArguments& arguments)
{
    elapsedTime += arguments.getTimePassed();
    const auto elapsed = static_cast<float>(elapsedTime.getSeconds());
    float sum = 0.0f;
    float yawSum = 0.0f;
    // Example with segments of 2, 3 and 4 seconds and 3.5 seconds elapsed: the first stretch is
    // passed (3.5 > 2, so sum becomes 2 and yawSum takes the first yaw), and the second stretch
    // takes it with t = (3.5 - 2) / 3 = 0.5, halfway from waypoint 1 to waypoint 2.
    for (std::size_t index = 0; index < track.size(); ++index)
    {
        const TrackPoint& point = track[index];
        const float segment = point.segmentSeconds;
        // A time exactly on a waypoint still belongs to the stretch that ends there.
        if (elapsed > sum + segment)
        {
            sum += segment;
            yawSum += point.yawDegrees;
            continue;
        }
        // A zero-second stretch that elapsed time has reached ends the flight; this also covers a
        // first segment of 0 at the very start.
        if (segment == 0.0f)
        {
            jobProxy.unregister();
            return;
        }
        const float t = (elapsed - sum) / segment;
        // The last waypoint has no next one to fly to, so reaching its stretch ends the flight and
        // logs it.
        if (index + 1 == track.size())
        {
            VELLUMRUN_LOG(qsf::LOG_INFO, "OVERFLOW");
            jobProxy.unregister();
            return;
        }
        const qsf::Entity* from = findMainMapEntity(point.entityId);
        const qsf::Entity* to = findMainMapEntity(track[index + 1].entityId);
        qsf::TransformComponent* camera = cameraTransform();
        // A missing waypoint skips the frame; time goes on, so a later stretch plays.
        if (from == nullptr || to == nullptr || camera == nullptr)
        {
            return;
        }
        const glm::vec3 start = qsf::EntityHelper(*from).getPosition();
        const glm::vec3 end = qsf::EntityHelper(*to).getPosition();
        glm::vec3 position = start + t * (end - start);
        position.y += heightOffset;
        camera->setPosition(position);

        // Full turns of earlier stretches plus the share t of this one; with yaws of 10 and 20
        // degrees and t = 0.5 on the second stretch this gives 10 + 10 = 20 degrees.
        const float yaw = (t * point.yawDegrees + yawSum) * DEGREES_TO_RADIANS;
        // The turn is added to the angles of baseRotation, not to the camera's current rotation,
        // so frames do not add up turns.
        glm::vec3 angles = qsf::EulerAngles::quaternionToEuler(baseRotation);
        angles.x += yaw;
        camera->setRotation(qsf::EulerAngles::eulerToQuaternion(angles));
        return;
    }
    // Time lies past every stretch, or the track is empty.
    jobProxy.unregister();
}

} // namespace script
