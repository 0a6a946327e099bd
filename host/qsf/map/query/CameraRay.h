#pragma once

#include <glm/vec3.hpp>

#include <cstdint>
#include <optional>
#include <set>

namespace qsf
{

class Entity;
class Map;
class RenderWindow;
class TransformComponent;

// Where the window's camera looks from: its entity's transform; null without a camera or a
// transform.
TransformComponent* windowCameraTransform(const RenderWindow& window);

// What a ray from the window's camera through one of its pixels meets first.
struct CameraRayHit
{
    glm::vec3 position;
    // Null when the ground was met.
    Entity* entity;
};

// The camera looks along its negative z axis with its y axis up, over a vertical field of view of
// FIELD_OF_VIEW_DEGREES; the window's middle is straight ahead. The ray meets an entity in the box
// of its collision (qsf::BulletCollisionComponent), or without one in a ball of DEFAULT_HIT_RADIUS,
// around its position, or else the ground, the plane y = 0 seen from above. Hidden entities,
// entities without a transform, ignored ones and those whose shape holds the camera are passed
// through; of equally near entities the earlier made one is met. Nothing is met without a camera,
// through a pixel outside the window, or by looking away from everything.
inline constexpr float FIELD_OF_VIEW_DEGREES = 45.0f;
inline constexpr float DEFAULT_HIT_RADIUS = 1.0f;
std::optional<CameraRayHit> castCameraRay(const Map& map, const RenderWindow& window, int x, int y,
                                          const std::set<std::uint64_t>* ignoredEntityIds);

} // namespace qsf
