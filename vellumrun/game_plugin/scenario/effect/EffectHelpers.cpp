#include "scenario/effect/EffectHelpers.h"

#include "qsf/Qsf.h"
#include "qsf/map/query/GroundMapQuery.h"
#include "qsf/math/EulerAngles.h"

#include <cmath>
#include <limits>

namespace script
{

std::string memberName(std::string_view recordType, std::string_view member)
{
    std::string text(recordType);
    text += "::";
    text += member;
    return text;
}

std::string notFoundText(std::string_view recordType, std::string_view member)
{
    return memberName(recordType, member) + " was not found";
}

bool readVectorText(ScenarioHandler& handler, const Parameter& text, glm::vec3& vector)
{
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    if (!handler.SplitVecInXYZ(text.text(), x, y, z))
    {
        return false;
    }
    vector = glm::vec3(x, y, z);
    return true;
}

glm::quat rotationFromDegrees(const glm::vec3& degrees)
{
    return qsf::EulerAngles::eulerToQuaternion(degrees * DEGREES_TO_RADIANS, qsf::EulerAngles::YXZr);
}

glm::vec3 onGroundOfMainMap(glm::vec3 point)
{
    float height = 0.0f;
    if (qsf::Qsf* host = qsf::Qsf::instance(); host != nullptr)
    {
        qsf::GroundMapQuery(host->getMainMap(), 0xFFFFFFFFu).getHeightAt(point, height, true);
    }
    point.y = height;
    return point;
}

std::int32_t truncateToInt32(float value)
{
    if (std::isnan(value))
    {
        return 0;
    }
    // 2^31 is exact as a float; every float below it truncates into range.
    constexpr float LIMIT = 2147483648.0f;
    if (value >= LIMIT)
    {
        return std::numeric_limits<std::int32_t>::max();
    }
    if (value <= -LIMIT)
    {
        return std::numeric_limits<std::int32_t>::min();
    }
    return static_cast<std::int32_t>(value);
}

} // namespace script
