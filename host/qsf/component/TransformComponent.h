#pragma once

#include "qsf/base/StringHash.h"
#include "qsf/component/Component.h"
#include "qsf/math/Transform.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include <cstdint>
#include <string>

namespace qsf
{

// Where an entity stands (y is up) and how it is turned.
//
// Its reflected properties are texts, since camp cannot hold glm types: "Position" is
// "x y z" and "Rotation" is "yaw pitch roll" in degrees, the angles of
// qsf::EulerAngles::eulerToQuaternion (YXZr), as a script's rotation texts read.
class TransformComponent : public Component
{
public:
    static constexpr std::uint32_t COMPONENT_ID = StringHash("qsf::TransformComponent");

    using Component::Component;

    const glm::vec3& getPosition() const { return mPosition; }
    void setPosition(const glm::vec3& position) { mPosition = position; }
    const glm::quat& getRotation() const { return mRotation; }
    void setRotation(const glm::quat& rotation) { mRotation = rotation; }
    Transform getTransform() const { return Transform{mPosition, mRotation}; }
    void setPositionAndRotation(const glm::vec3& position, const glm::quat& rotation)
    {
        mPosition = position;
        mRotation = rotation;
    }

    std::string getPositionText() const;
    // Throws a camp::Error unless the text holds exactly three numbers.
    void setPositionText(const std::string& text);
    std::string getRotationText() const;
    // Throws a camp::Error unless the text holds exactly three numbers.
    void setRotationText(const std::string& text);

    CAMP_RTTI()

private:
    glm::vec3 mPosition{0.0f, 0.0f, 0.0f};
    glm::quat mRotation{1.0f, 0.0f, 0.0f, 0.0f};
};

// The vector of a text of three numbers ("x y z"); throws a camp::Error for any other text.
glm::vec3 parseVectorText(const std::string& text);

} // namespace qsf

CAMP_TYPE_NONCOPYABLE(qsf::TransformComponent)
