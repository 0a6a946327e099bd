#include "shown/FrameReport.h"

#include "em5/application/ZavudavorEda.h"
#include "qsf/Qsf.h"
#include "qsf/component/TransformComponent.h"
#include "qsf/math/EulerAngles.h"
#include "qsf/renderer/animation/MeshAnimationComponent.h"
#include "qsf/renderer/particles/ParticlesComponent.h"
#include "shown/ShownEvents.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>

namespace host
{

namespace
{

constexpr double RADIANS_TO_DEGREES = 57.29577951308232;

const qsf::TransformComponent* mainCameraTransform()
{
    em5::ZavudavorEda* application = em5::ZavudavorEda::getInstance();
    const qsf::Component* camera =
        application != nullptr ? application->getRenderWindow().getCameraComponent() : nullptr;
    if (camera == nullptr || camera->getPrototype() == nullptr)
    {
        return nullptr;
    }
    return camera->getPrototype()->getComponent<qsf::TransformComponent>();
}

// Rounded so that a pose reads the same on every machine; -0 reads as 0.
std::string number(double value)
{
    char buffer[32];
    std::snprintf(buffer, sizeof(buffer), "%.2f", std::abs(value) < 0.005 ? 0.0 : value);
    std::string text(buffer);
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.')
    {
        text.pop_back();
    }
    return text;
}

} // namespace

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
    for (const qsf::Entity* entity : host->getMainMap().getEntities())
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
    const bool due = moved ? (!wasMoving || mSinceShown >= qsf::Time::fromSeconds(1.0))
                           : (wasMoving && pose != *mShownPose);
    if (!due)
    {
        return;
    }
    mShownPose = pose;
    mSinceShown = qsf::Time::ZERO;
    const glm::vec3 angles = qsf::EulerAngles::quaternionToEuler(pose.rotation);
    const std::uint64_t id = transform->getPrototype() != nullptr ? transform->getPrototype()->getId() : 0;
    host::show("CAMERA", "camera entity " + std::to_string(id) + " at " + number(pose.position.x) + " " +
                             number(pose.position.y) + " " + number(pose.position.z) + ", turned " +
                             number(angles.x * RADIANS_TO_DEGREES) + " " +
                             number(angles.y * RADIANS_TO_DEGREES) + " " +
                             number(angles.z * RADIANS_TO_DEGREES));
}

} // namespace host
