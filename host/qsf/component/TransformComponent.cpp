/*
 * Turns a transform's position and rotation into and out of the texts its reflected properties
 * use. Reading passes each number through tidy; the rotation goes from quaternion to Euler radians
 * to degrees, and writing parses three numbers and divides them back into radians before building
 * the quaternion in YXZr order.
 */
#include "qsf/component/TransformComponent.h"

#include "qsf/math/EulerAngles.h"

#include <camp/error.hpp>
#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <cmath>
#include <sstream>

namespace qsf
{

namespace
{

constexpr float DEGREES_PER_RADIAN = 180.0f / glm::pi<float>();

class BadVectorText : public camp::Error
{
public:
    explicit BadVectorText(const std::string& text)
        : camp::Error("\"" + text + "\" is not three numbers separated by blanks")
    {
    }
};

// Rounded to thousandths so that a read-back angle shows as written (90, not 89.99999),
// and without a negative zero.
float tidy(float value)
{
    // Example: 89.99999 becomes 89999.99, rounds to 90000, and reads back as 90.
    const float rounded = std::round(value * 1000.0f) / 1000.0f;
    // A tiny negative such as -0.0001 rounds to -0, which compares equal to 0 and is replaced so
    // it prints as 0.
    return rounded == 0.0f ? 0.0f : rounded;
}

std::string vectorText(const glm::vec3& vector)
{
    std::ostringstream stream;
    stream << tidy(vector.x) << ' ' << tidy(vector.y) << ' ' << tidy(vector.z);
    return stream.str();
}

} // namespace

glm::vec3 parseVectorText(const std::string& text)
{
    std::istringstream stream(text);
    glm::vec3 vector;
    // After the three numbers only blanks may follow: "1 2" fails the reads and "1 2 3 4" leaves
    // text before the end, so both throw.
    if (!(stream >> vector.x >> vector.y >> vector.z) || !(stream >> std::ws).eof())
    {
        throw BadVectorText(text);
    }
    return vector;
}

std::string TransformComponent::getPositionText() const
{
    return vectorText(mPosition);
}

void TransformComponent::setPositionText(const std::string& text)
{
    mPosition = parseVectorText(text);
}

std::string TransformComponent::getRotationText() const
{
    glm::vec3 degrees = EulerAngles::quaternionToEuler(mRotation) * DEGREES_PER_RADIAN;
    // A half turn reads as 180, whichever side atan2 lands on.
    for (float* angle : {&degrees.x, &degrees.z})
    {
        // Only the first and third angles are folded, and the tidied value is compared, so
        // -179.9999 also reads as 180.
        if (tidy(*angle) == -180.0f)
        {
            *angle = 180.0f;
        }
    }
    return vectorText(degrees);
}

void TransformComponent::setRotationText(const std::string& text)
{
    mRotation = EulerAngles::eulerToQuaternion(parseVectorText(text) / DEGREES_PER_RADIAN, EulerAngles::YXZr);
}

} // namespace qsf
