/*
 * Parses "x y z" text into a vector, and yaw, pitch and roll in degrees into a quaternion. Bad
 * text throws a camp::Error subclass, so callers catch a single type.
 */
#include "qsf/math/VectorText.h"

#include "qsf/math/EulerAngles.h"

#include <camp/error.hpp>
#include <glm/gtc/constants.hpp>

#include <sstream>

namespace qsf
{

namespace
{
class BadVectorText : public camp::Error
{
public:
    explicit BadVectorText(const std::string& text)
        : camp::Error("\"" + text + "\" is not three numbers separated by blanks")
    {
    }
};
} // namespace

glm::vec3 parseVectorText(const std::string& text)
{
    std::istringstream stream(text);
    glm::vec3 vector;
    // Fails on fewer than three numbers or on anything but blanks after the third, e.g. "1 2" or
    // "1 2 3 4".
    if (!(stream >> vector.x >> vector.y >> vector.z) || !(stream >> std::ws).eof())
    {
        throw BadVectorText(text);
    }
    return vector;
}

glm::quat parseRotationText(const std::string& text)
{
    constexpr float DEGREES_PER_RADIAN = 180.0f / glm::pi<float>();
    // Degrees become radians, then Ry*Rx*Rz is applied, so "90 0 0" is a quarter turn about y.
    return EulerAngles::eulerToQuaternion(parseVectorText(text) / DEGREES_PER_RADIAN, EulerAngles::YXZr);
}

} // namespace qsf
