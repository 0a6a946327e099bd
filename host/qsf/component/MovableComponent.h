#pragma once

#include "qsf/base/StringHash.h"
#include "qsf/component/Component.h"
#include "qsf/component/TransformComponent.h"
#include "qsf/time/Time.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include <cstdint>
#include <optional>

namespace qsf
{

// Moves an entity over time. The stand-in simulates nothing: it keeps the last target
// and angular velocity it was given; the entity stays where its transform puts it, and
// it is moving exactly while its "Moving" flag (set by a test or a map) is on.
class MovableComponent : public Component
{
public:
    static constexpr std::uint32_t COMPONENT_ID = StringHash("qsf::MovableComponent");

    using Component::Component;

    // From the entity's transform; the origin and no turn without one.
    glm::vec3 getPosition() const
    {
        const TransformComponent* transform = getPrototype()->getComponent<TransformComponent>();
        return transform != nullptr ? transform->getPosition() : glm::vec3(0.0f);
    }
    glm::quat getRotation() const
    {
        const TransformComponent* transform = getPrototype()->getComponent<TransformComponent>();
        return transform != nullptr ? transform->getRotation() : glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    }

    void moveToPosition(const glm::vec3& position) { mTargetPosition = position; }
    void moveToRotation(const glm::quat& rotation) { mTargetRotation = rotation; }
    void setAngularVelocity(const glm::quat& angularVelocity, const Time& time)
    {
        mAngularVelocity = angularVelocity;
        mAngularVelocityTime = time;
    }

    bool isMoving() const { return mMoving; }
    void setMoving(bool moving) { mMoving = moving; }

    // Empty until a move was asked for.
    const std::optional<glm::vec3>& getTargetPosition() const { return mTargetPosition; }
    const std::optional<glm::quat>& getTargetRotation() const { return mTargetRotation; }
    const std::optional<glm::quat>& getAngularVelocity() const { return mAngularVelocity; }
    const Time& getAngularVelocityTime() const { return mAngularVelocityTime; }

    CAMP_RTTI()

private:
    std::optional<glm::vec3> mTargetPosition;
    std::optional<glm::quat> mTargetRotation;
    std::optional<glm::quat> mAngularVelocity;
    Time mAngularVelocityTime;
    bool mMoving = false;
};

} // namespace qsf

CAMP_TYPE_NONCOPYABLE(qsf::MovableComponent)
