#pragma once

#include "scenario/runtime/Effect.h"
#include "scenario/runtime/MainMapEntity.h"
#include "scenario/runtime/Parameter.h"
#include "scenario/runtime/ScenarioHandler.h"
#include "scenario/runtime/TruncatedNumber.h"

#include "qsf/map/Entity.h"
#include "qsf/time/Time.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace script
{

// Effects name a parameter in their log lines as "<RecordType>::<Member>".
std::string memberName(std::string_view recordType, std::string_view member);
// "<RecordType>::<Member> was not found", the line for a required parameter left out.
std::string notFoundText(std::string_view recordType, std::string_view member);

// Calls visit(entity) for each id of an entity parameter (blank-separated ids or an
// entity-list name) that has an entity on the main map, in order, and missing(id) for
// the others. The ids are a copy, so visit may change the lists.
template <typename Visit, typename Missing>
void forEachEntity(ScenarioHandler& handler, const Parameter& entities, Visit&& visit, Missing&& missing)
{
    const std::vector<std::uint64_t> ids = entities.copyIds(handler);
    for (const std::uint64_t id : ids)
    {
        if (qsf::Entity* entity = findMainMapEntity(id); entity != nullptr)
        {
            visit(*entity);
        }
        else
        {
            missing(id);
        }
    }
}

// The same, skipping ids without an entity.
template <typename Visit>
void forEachEntity(ScenarioHandler& handler, const Parameter& entities, Visit&& visit)
{
    forEachEntity(handler, entities, std::forward<Visit>(visit), [](std::uint64_t) {});
}

// The entity of the first id; null when there is no id or no such entity.
qsf::Entity* firstIdEntity(std::span<const std::uint64_t> ids);
inline qsf::Entity* firstIdEntity(ScenarioHandler& handler, const Parameter& entities)
{
    return firstIdEntity(entities.ids(handler));
}

// The first of the ids that has an entity on the main map; null for none.
qsf::Entity* firstExistingEntity(std::span<const std::uint64_t> ids);
inline qsf::Entity* firstExistingEntity(ScenarioHandler& handler, const Parameter& entities)
{
    return firstExistingEntity(entities.ids(handler));
}

// An "x y z" text, each part a number or a numeric variable; false, with the
// handler's log line and `vector` untouched, unless there are exactly three parts.
bool readVectorText(ScenarioHandler& handler, const Parameter& text, glm::vec3& vector);

// A number that would move, turn or scale something (a transform, a bone, the camera, the
// ground under the mouse) must be finite: a script's "nan" or an overflowed variable would
// leave it nowhere. False, with one line naming the effect, when one of `numbers` is not;
// the effect then changes nothing.
bool finiteOrRefused(const Effect& record, std::span<const float> numbers);
bool finiteOrRefused(const Effect& record, std::initializer_list<float> numbers);
bool finiteOrRefused(const Effect& record, const glm::vec3& vector);

// Scripts give absolute rotations in degrees: the three numbers of a rotation text are
// the host's three Euler angles, in its order (the first turns about the up axis).
inline constexpr float DEGREES_TO_RADIANS = 0.017453292f;
glm::quat rotationFromDegrees(const glm::vec3& degrees);

// What effects ask a ray query for: the point it hits.
inline constexpr std::uint32_t RAY_HIT_POSITION = 4;
// The point with its height replaced by the main map's ground height there (0 where
// no ground is found).
glm::vec3 onGroundOfMainMap(glm::vec3 point);

// truncateTo for the two signed widths effects use most.
std::int32_t truncateToInt32(float value);
std::int64_t truncateToInt64(float value);

// A script's seconds: none for a number that is none (NaN, infinite) or below zero, a
// century at most, so any script number converts and every wait ends.
float boundedSeconds(float seconds);
// The same as a duration.
qsf::Time durationFromSeconds(float seconds);

// "x y z", each number as an output stream writes it (six significant digits).
std::string vectorText(const glm::vec3& vector);

// The entity's component of T, made and started when missing.
template <typename T> T& startedComponent(qsf::Entity& entity)
{
    const bool existed = entity.getComponent<T>() != nullptr;
    T* component = entity.getOrCreateComponent<T>();
    if (!existed)
    {
        component->startup();
    }
    return *component;
}

} // namespace script
