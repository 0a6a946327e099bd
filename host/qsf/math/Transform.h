#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace qsf
{

// A place and turn in the world; the default stands at the origin, unturned.
class Transform
{
public:
    Transform() = default;
    Transform(const glm::vec3& position, const glm::quat& rotation) : mPosition(position), mRotation(rotation)
    {
    }

    const glm::vec3& getPosition() const { return mPosition; }
    void setPosition(const glm::vec3& position) { mPosition = position; }
    const glm::quat& getRotation() const { return mRotation; }
    void setRotation(const glm::quat& rotation) { mRotation = rotation; }

private:
    glm::vec3 mPosition{0.0f, 0.0f, 0.0f};
    glm::quat mRotation{1.0f, 0.0f, 0.0f, 0.0f};
};

} // namespace qsf
