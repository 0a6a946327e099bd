/*
 * Finds the transform of the camera that the application's render window shows, and writes a
 * camera's pose as text. The pose text is the entity id, then the position, then the Euler angles
 * converted from radians to degrees. Each number goes through number(), so it prints with at most
 * two decimals and no trailing zeros or point.
 */
#include "shown/MainCamera.h"

#include "em5/application/ZavudavorEda.h"
#include "qsf/map/query/CameraRay.h"
#include "qsf/math/EulerAngles.h"

#include <cmath>
#include <cstdint>
#include <cstdio>

namespace host
{

namespace
{

constexpr double RADIANS_TO_DEGREES = 57.29577951308232;

// -0 reads as 0.
std::string number(double value)
{
    char buffer[32];
    // Values within 0.005 of zero print as 0, so -0.001 reads "0" and not "-0.00" trimmed to "-0".
    std::snprintf(buffer, sizeof(buffer), "%.2f", std::abs(value) < 0.005 ? 0.0 : value);
    std::string text(buffer);
    // %.2f always writes a point, so trimming zeros stops at the point at the latest: "12.30"
    // becomes "12.3", and "4.00" becomes "4." and then "4".
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.')
    {
        text.pop_back();
    }
    return text;
}

} // namespace

qsf::TransformComponent* mainCameraTransform()
{
    em5::ZavudavorEda* application = em5::ZavudavorEda::getInstance();
    // This is null when no application instance exists; otherwise it is whatever
    // windowCameraTransform gives for its render window.
    return application != nullptr ? qsf::windowCameraTransform(application->getRenderWindow()) : nullptr;
}

std::string cameraPoseText(const qsf::TransformComponent& camera)
{
    const glm::vec3& position = camera.getPosition();
    const glm::vec3 angles = qsf::EulerAngles::quaternionToEuler(camera.getRotation());
    // A transform without a prototype prints as entity 0.
    const std::uint64_t id = camera.getPrototype() != nullptr ? camera.getPrototype()->getId() : 0;
    return "camera entity " + std::to_string(id) + " at " + number(position.x) + " " + number(position.y) +
           " " + number(position.z) + ", turned " + number(angles.x * RADIANS_TO_DEGREES) + " " +
           number(angles.y * RADIANS_TO_DEGREES) + " " + number(angles.z * RADIANS_TO_DEGREES);
}

} // namespace host
