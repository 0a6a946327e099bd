#pragma once

#include "qsf/map/Entity.h"
#include "qsf/time/Time.h"

#include <glm/vec3.hpp>

namespace qsf::motion
{

// Stand-in speeds of the host's moving actions, in world units and degrees per second.
inline constexpr float WALK_SPEED = 5.0f;

// Moves the entity toward `target` by at most speed × time; true once it stands there.
// An entity without a transform has nowhere to go and counts as arrived.
bool stepToward(Entity& entity, const glm::vec3& target, float speed, Time timePassed);

// Turns the entity about the up axis toward `target` (away from it when reversed) by at
// most degreesPerSecond × time; true once it faces that way.
bool turnToward(Entity& entity, const glm::vec3& target, bool reverse, float degreesPerSecond,
                Time timePassed);

} // namespace qsf::motion
