#pragma once

#include <algorithm>
#include <cmath>

#include <glm/gtc/quaternion.hpp>
#include <glm/mat3x3.hpp>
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

    // The angles that eulerToQuaternion turns into this rotation, read back from the
    // matrix of Ry(first) * Rx(second) * Rz(third).
    static glm::vec3 quaternionToEuler(const glm::quat& rotation, Order order = YXZr)
    {
        static_cast<void>(order);
        const glm::mat3 m = glm::mat3_cast(rotation); // m[column][row]
        const float second = std::asin(std::clamp(-m[2][1], -1.0f, 1.0f));
        if (std::abs(m[2][1]) < 0.99999f)
        {
            return {std::atan2(m[2][0], m[2][2]), second, std::atan2(m[0][1], m[1][1])};
        }
        // Looking straight up or down the first and third turn about one axis: all of it is the first.
        return {std::atan2(-m[0][2], m[0][0]), second, 0.0f};
    }
};

} // namespace qsf
