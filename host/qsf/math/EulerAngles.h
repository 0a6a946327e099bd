#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace qsf
{

// Euler angles in radians. Orders use the classic encoding of axis, parity, repetition
// and frame; only the order the plug-ins pass is built: YXZ in a rotating frame, where
// the first angle turns about the up axis (y), the second about the turned x axis and
// the third about the twice-turned z axis.
class EulerAngles
{
public:
    enum Order
    {
        YXZr = 17
    };

    static glm::quat eulerToQuaternion(float first, float second, float third, Order order = YXZr)
    {
        static_cast<void>(order);
        return glm::angleAxis(first, glm::vec3(0.0f, 1.0f, 0.0f)) *
               glm::angleAxis(second, glm::vec3(1.0f, 0.0f, 0.0f)) *
               glm::angleAxis(third, glm::vec3(0.0f, 0.0f, 1.0f));
    }

    static glm::quat eulerToQuaternion(const glm::vec3& angles, Order order = YXZr)
    {
        return eulerToQuaternion(angles.x, angles.y, angles.z, order);
    }
};

} // namespace qsf
