/*
 * Gives the host's moving actions their per-tick motion. Each helper moves or turns the entity's
 * transform by at most one tick's worth and reports arrival, so an action can return done on the
 * tick the helper returns true.
 */
#include "qsf/logic/action/Motion.h"

#include "qsf/component/TransformComponent.h"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cmath>

namespace qsf::motion
{

namespace
{
constexpr float PI = 3.14159265358979f;

float yawOf(const glm::quat& rotation)
{
    // Yaw is measured from +z toward +x, the same convention turnToward uses for the wanted
    // heading.
    const glm::vec3 forward = rotation * glm::vec3(0.0f, 0.0f, 1.0f);
    return std::atan2(forward.x, forward.z);
}

float wrapped(float angle)
{
    // Brings an angle difference into [-PI, PI] so the turn takes the short way: 170° minus -170°
    // is 340°, which wraps to -20°.
    while (angle > PI)
    {
        angle -= 2.0f * PI;
    }
    while (angle < -PI)
    {
        angle += 2.0f * PI;
    }
    return angle;
}
} // namespace

bool stepToward(Entity& entity, const glm::vec3& target, float speed, Time timePassed)
{
    auto* transform = entity.getComponent<TransformComponent>();
    if (transform == nullptr)
    {
        return true;
    }
    const glm::vec3 way = target - transform->getPosition();
    const float distance = glm::length(way);
    const float step = speed * static_cast<float>(timePassed.getSeconds());
    // This also covers a zero distance, so the division below never divides by zero. At speed 5
    // and 0.5 s the step is 2.5: from 10 away the entity moves a quarter of the way, and from 2
    // away it snaps to the target.
    if (distance <= step)
    {
        transform->setPosition(target);
        return true;
    }
    transform->setPosition(transform->getPosition() + way * (step / distance));
    return false;
}

bool turnToward(Entity& entity, const glm::vec3& target, bool reverse, float degreesPerSecond,
                Time timePassed)
{
    auto* transform = entity.getComponent<TransformComponent>();
    if (transform == nullptr)
    {
        return true;
    }
    const glm::vec3 way = target - transform->getPosition();
    // A target straight above, below or on the same spot gives no heading, so it counts as faced.
    if (way.x == 0.0f && way.z == 0.0f)
    {
        return true;
    }
    const float wanted = std::atan2(way.x, way.z) + (reverse ? PI : 0.0f);
    const float difference = wrapped(wanted - yawOf(transform->getRotation()));
    const float step = degreesPerSecond * PI / 180.0f * static_cast<float>(timePassed.getSeconds());
    const bool arrived = std::fabs(difference) <= step;
    // The turn is pre-multiplied, so it is a yaw about the world up axis whatever the current
    // tilt.
    const float turn = arrived ? difference : std::copysign(step, difference);
    transform->setRotation(glm::angleAxis(turn, glm::vec3(0.0f, 1.0f, 0.0f)) * transform->getRotation());
    return arrived;
}

} // namespace qsf::motion
