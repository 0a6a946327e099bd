/*
 * Implements the effect helpers that are not templates: log names for parameters, the first entity
 * of an id list, reading vector texts and refusing non-finite numbers, turning degrees into a
 * rotation, placing points on the main map's ground, and bounding script seconds. None of them
 * keeps state. firstExistingEntity is the only one that charges work, counted per list entry it
 * walks.
 */
#include "scenario/effect/EffectHelpers.h"

#include "plugin/Log.h"
#include "scenario/runtime/EffectWeights.h"

#include "qsf/Qsf.h"
#include "qsf/map/query/GroundMapQuery.h"
#include "qsf/math/EulerAngles.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <sstream>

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

qsf::Entity* firstIdEntity(std::span<const std::uint64_t> ids)
{
    return ids.empty() ? nullptr : findMainMapEntity(ids.front());
}

qsf::Entity* firstExistingEntity(std::span<const std::uint64_t> ids)
{
    std::size_t walked = 0;
    qsf::Entity* found = nullptr;
    for (const std::uint64_t id : ids)
    {
        // The entry that is found counts too: for ids [missing, present, other], walked ends at 2.
        ++walked;
        if (found = findMainMapEntity(id); found != nullptr)
        {
            break;
        }
    }
    // The work is charged even when no entity is found, and then equals the list's length.
    spendWork(Work::LIST_ENTRIES, walked);
    return found;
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

bool finiteOrRefused(const Effect& record, std::span<const float> numbers)
{
    if (std::all_of(numbers.begin(), numbers.end(), [](float number) { return std::isfinite(number); }))
    {
        return true;
    }
    std::ostringstream text;
    for (const float number : numbers)
    {
        // tellp is above zero once something has been written, so numbers after the first get a
        // leading blank, for example "1 nan 3".
        text << (text.tellp() > 0 ? " " : "") << number;
    }
    VELLUMRUN_LOG(qsf::LOG_WARNING,
                  record.name << ": refused, a number is not finite (" << text.str() << "); nothing changed");
    return false;
}

bool finiteOrRefused(const Effect& record, std::initializer_list<float> numbers)
{
    return finiteOrRefused(record, std::span<const float>(numbers.begin(), numbers.size()));
}

bool finiteOrRefused(const Effect& record, const glm::vec3& vector)
{
    return finiteOrRefused(record, {vector.x, vector.y, vector.z});
}

glm::quat rotationFromDegrees(const glm::vec3& degrees)
{
    return qsf::EulerAngles::eulerToQuaternion(degrees * DEGREES_TO_RADIANS, qsf::EulerAngles::YXZr);
}

glm::vec3 onGroundOfMainMap(glm::vec3 point)
{
    float height = 0.0f;
    // Without a host no query runs, so the height stays 0.
    if (qsf::Qsf* host = qsf::Qsf::instance(); host != nullptr)
    {
        qsf::GroundMapQuery(host->getMainMap(), 0xFFFFFFFFu).getHeightAt(point, height, true);
    }
    point.y = height;
    return point;
}

std::int32_t truncateToInt32(float value)
{
    return truncateTo<std::int32_t>(value);
}

std::int64_t truncateToInt64(float value)
{
    return truncateTo<std::int64_t>(value);
}

float boundedSeconds(float seconds)
{
    constexpr float LONGEST = 3.2e9f;
    // NaN, infinities, zero and negatives all give 0; for example, -2 gives 0 and 5e9 is capped to
    // 3.2e9.
    return std::isfinite(seconds) && seconds > 0.0f ? std::min(seconds, LONGEST) : 0.0f;
}

qsf::Time durationFromSeconds(float seconds)
{
    return qsf::Time::fromSeconds(boundedSeconds(seconds));
}

std::string vectorText(const glm::vec3& vector)
{
    std::ostringstream text;
    text << vector.x << ' ' << vector.y << ' ' << vector.z;
    return text.str();
}

} // namespace script
