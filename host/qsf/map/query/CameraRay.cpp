/*
 * Casts a ray from the window's camera through a pixel and finds the nearest thing it meets.
 * rayThroughPixel builds the world ray from the camera transform and the fixed field of view.
 * castCameraRay starts with the ground-plane hit, if any, then tests each visible, non-ignored
 * entity that has a transform, using its collision box or a default ball, and keeps the smallest
 * distance. The hit point is the origin plus that distance times the unit direction.
 */
#include "qsf/map/query/CameraRay.h"

#include "qsf/component/TransformComponent.h"
#include "qsf/map/Map.h"
#include "qsf/physics/BulletCollisionComponent.h"
#include "qsf/window/RenderWindow.h"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/trigonometric.hpp>

#include <algorithm>
#include <cmath>
#include <limits>

namespace qsf
{

namespace
{

struct Ray
{
    glm::vec3 origin;
    glm::vec3 direction; // of length 1
};

std::optional<Ray> rayThroughPixel(const RenderWindow& window, int x, int y)
{
    const TransformComponent* camera = windowCameraTransform(window);
    // Pixels count from 0, so an x equal to the width is already outside.
    if (camera == nullptr || x < 0 || y < 0 || x >= window.getWidth() || y >= window.getHeight())
    {
        return std::nullopt;
    }
    const float width = static_cast<float>(window.getWidth());
    const float height = static_cast<float>(window.getHeight());
    // The half height of the image plane at distance 1 in front of the camera.
    const float halfHeight = std::tan(glm::radians(FIELD_OF_VIEW_DEGREES) / 2.0f);
    // x runs from -1 to 1 across the window and is scaled by the aspect ratio; y is flipped so the
    // top row points up. In an 800x600 window, pixel (400, 300) gives (0, 0, -1), straight ahead,
    // and pixel (0, 0) gives (-halfHeight*4/3, halfHeight, -1).
    const glm::vec3 inView((2.0f * static_cast<float>(x) / width - 1.0f) * halfHeight * width / height,
                           (1.0f - 2.0f * static_cast<float>(y) / height) * halfHeight, -1.0f);
    // Normalized after rotating, since Ray's direction must have length 1.
    return Ray{camera->getPosition(), glm::normalize(camera->getRotation() * inView)};
}

// The distance along the ray to the ball's near side; none when the ray misses it or starts
// inside it.
std::optional<float> distanceToBall(const Ray& ray, const glm::vec3& centre, float radius)
{
    // Solving |origin + t*direction - centre| = radius with a unit direction gives t = -along ±
    // sqrt(discriminant); the minus root is the near side.
    const glm::vec3 fromCentre = ray.origin - centre;
    const float along = glm::dot(fromCentre, ray.direction);
    const float outside = glm::dot(fromCentre, fromCentre) - radius * radius;
    const float discriminant = along * along - outside;
    // outside <= 0 means the origin is in or on the ball; along >= 0 means the ray does not head
    // toward the centre. Example: origin (0,0,5), direction (0,0,-1), radius 1 gives along -5,
    // outside 24, discriminant 1, distance 4.
    if (outside <= 0.0f || along >= 0.0f || discriminant < 0.0f)
    {
        return std::nullopt;
    }
    return -along - std::sqrt(discriminant);
}

// The same for a box given by its corners. Entering it at distance 0 counts as starting inside.
std::optional<float> distanceToBox(const Ray& ray, const glm::vec3& low, const glm::vec3& high)
{
    // Slab test: enter starts at 0, so crossings behind the origin never count.
    float enter = 0.0f;
    float leave = std::numeric_limits<float>::infinity();
    for (int axis = 0; axis < 3; ++axis)
    {
        const float origin = ray.origin[axis];
        const float direction = ray.direction[axis];
        // A ray parallel to this axis's two faces meets the box only if it already lies between
        // them.
        if (direction == 0.0f)
        {
            if (origin < low[axis] || origin > high[axis])
            {
                return std::nullopt;
            }
            continue;
        }
        const float toLow = (low[axis] - origin) / direction;
        const float toHigh = (high[axis] - origin) / direction;
        enter = std::max(enter, std::min(toLow, toHigh));
        leave = std::min(leave, std::max(toLow, toHigh));
    }
    // enter > leave means the axis intervals do not overlap, which also covers a box wholly behind
    // the ray. enter left at 0 means the origin is inside or on the box.
    if (enter > leave || enter <= 0.0f)
    {
        return std::nullopt;
    }
    return enter;
}

std::optional<float> distanceToEntity(const Ray& ray, Entity& entity, const glm::vec3& position)
{
    // Without a collision component, the entity counts as a ball around its transform position.
    auto* collision = entity.getComponent<BulletCollisionComponent>();
    if (collision == nullptr)
    {
        return distanceToBall(ray, position, DEFAULT_HIT_RADIUS);
    }
    const btCollisionObject& object = *collision->getWrappedBulletCollisionObject();
    btVector3 low;
    btVector3 high;
    // The shape's axis-aligned box in world space, not the exact shape.
    object.getCollisionShape()->getAabb(object.getWorldTransform(), low, high);
    return distanceToBox(ray, glm::vec3(low.x(), low.y(), low.z()), glm::vec3(high.x(), high.y(), high.z()));
}

} // namespace

TransformComponent* windowCameraTransform(const RenderWindow& window)
{
    const Component* camera = window.getCameraComponent();
    // Both the camera component and the prototype it belongs to are needed to reach a transform.
    if (camera == nullptr || camera->getPrototype() == nullptr)
    {
        return nullptr;
    }
    return camera->getPrototype()->getComponent<TransformComponent>();
}

std::optional<CameraRayHit> castCameraRay(const Map& map, const RenderWindow& window, int x, int y,
                                          const std::set<std::uint64_t>* ignoredEntityIds)
{
    const std::optional<Ray> ray = rayThroughPixel(window, x, y);
    if (!ray)
    {
        return std::nullopt;
    }
    std::optional<float> nearest;
    Entity* nearestEntity = nullptr;
    // The ground counts only when the camera is above it and looking down. Example: origin y 10
    // with direction y -0.5 gives a distance of 20 along the ray.
    if (ray->origin.y > 0.0f && ray->direction.y < 0.0f)
    {
        nearest = -ray->origin.y / ray->direction.y;
    }
    for (Entity* entity : map.getEntities())
    {
        const auto* transform = entity->getComponent<TransformComponent>();
        if (transform == nullptr || entity->isHidden() ||
            (ignoredEntityIds != nullptr && ignoredEntityIds->count(entity->getId()) != 0))
        {
            continue;
        }
        const std::optional<float> distance = distanceToEntity(*ray, *entity, transform->getPosition());
        // Strict less-than: at equal distances the entity earlier in the map's list is kept, and
        // an entity must be nearer than the ground to replace it.
        if (distance && (!nearest || *distance < *nearest))
        {
            nearest = distance;
            nearestEntity = entity;
        }
    }
    if (!nearest)
    {
        return std::nullopt;
    }
    // entity stays null when the ground was nearest.
    return CameraRayHit{ray->origin + *nearest * ray->direction, nearestEntity};
}

} // namespace qsf
