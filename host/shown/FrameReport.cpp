/*
 * Compares what it sees each frame with what it saw before and shows only the changes: the main
 * camera's pose, bones through the main map, and each particles component's on/off state. For both
 * the camera and the particles, the first sighting is only stored as a baseline.
 */
#include "shown/FrameReport.h"

#include "qsf/Qsf.h"
#include "qsf/component/TransformComponent.h"
#include "qsf/renderer/animation/MeshAnimationComponent.h"
#include "qsf/renderer/particles/ParticlesComponent.h"
#include "shown/MainCamera.h"
#include "shown/ShownEvents.h"

#include <string>

namespace host
{

void FrameReport::show(qsf::Time frameTime)
{
    showCamera(frameTime);
    qsf::showChangedBonesOfMainMap();
    showParticles();
}

void FrameReport::showParticles()
{
    qsf::Qsf* host = qsf::Qsf::instance();
    if (host == nullptr)
    {
        return;
    }
    for (const qsf::Entity* entity : host->getMainMap().getEntitiesWithComponent<qsf::ParticlesComponent>())
    {
        const auto* particles = entity->getComponent<qsf::ParticlesComponent>();
        if (particles == nullptr)
        {
            continue;
        }
        // As with the camera, how particles start is no news; only their switching.
        const auto [seen, first] = mParticlesOn.try_emplace(entity->getId(), particles->isActive());
        if (!first && seen->second != particles->isActive())
        {
            seen->second = particles->isActive();
            host::show("PARTICLES",
                       "entity " + std::to_string(entity->getId()) + ": " + (seen->second ? "on" : "off"));
        }
    }
}

void FrameReport::showCamera(qsf::Time frameTime)
{
    const qsf::TransformComponent* transform = mainCameraTransform();
    if (transform == nullptr)
    {
        return;
    }
    const Pose pose{transform->getPosition(), transform->getRotation()};
    // The time since the last shown pose grows every frame, including while the camera rests.
    mSinceShown += frameTime;
    if (!mLastPose)
    {
        // Where the camera starts is no news; only where it goes.
        mLastPose = pose;
        mShownPose = pose;
        return;
    }
    const bool moved = pose != *mLastPose;
    const bool wasMoving = mMoving;
    mLastPose = pose;
    mMoving = moved;
    // While moving, a pose is shown on the first moving frame and then whenever a second or more
    // has passed since the last one shown. Once at rest, a pose is shown once, on the first still
    // frame, if it differs from the last one shown.
    const bool due = moved ? (!wasMoving || mSinceShown >= qsf::Time::fromSeconds(1.0))
                           : (wasMoving && pose != *mShownPose);
    if (!due)
    {
        return;
    }
    mShownPose = pose;
    mSinceShown = qsf::Time::ZERO;
    host::show("CAMERA", cameraPoseText(*transform));
}

} // namespace host
