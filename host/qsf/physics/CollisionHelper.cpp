/*
 * Answers collision queries by scanning each entity of the map that has a transform and testing
 * its position against the queried object's world bounding box. Found entities are appended to the
 * caller's vector, which is not cleared first.
 */
#include "qsf/physics/CollisionHelper.h"

#include "qsf/component/TransformComponent.h"
#include "qsf/map/Map.h"
#include "qsf/physics/BulletCollisionComponent.h"

namespace qsf
{

bool CollisionHelper::getCollisionsAt(const btCollisionObject& object, short filterGroup, short collisionMask,
                                      std::vector<Entity*>& collisions) const
{
    const btCollisionShape* shape = object.getCollisionShape();
    if (shape == nullptr)
    {
        // Without a shape there is no box; the vector is left untouched.
        return false;
    }
    btVector3 low;
    btVector3 high;
    // Uses the object's world transform as it was last set.
    shape->getAabb(object.getWorldTransform(), low, high);
    for (Entity* entity : mMap.getEntities())
    {
        const auto* transform = entity->getComponent<TransformComponent>();
        if (transform == nullptr)
        {
            continue;
        }
        if (auto* collision = entity->getComponent<BulletCollisionComponent>(); collision != nullptr)
        {
            // getWrappedBulletCollisionObject also moves that entity's object to its current
            // position. Comparing shapes identifies the queried object itself.
            const bool sameObject =
                collision->getWrappedBulletCollisionObject()->getCollisionShape() == shape;
            // Group 2 with mask -1 against an entity of group 1 with mask 1: 2 & 1 is 0, so the
            // entity is skipped.
            const bool filtered = (filterGroup & collision->getCollisionMask()) == 0 ||
                                  (collision->getCollisionFilterGroup() & collisionMask) == 0;
            if (sameObject || filtered)
            {
                continue;
            }
        }
        const glm::vec3& position = transform->getPosition();
        const btVector3 point(position.x, position.y, position.z);
        // Inclusive on every face, so a position exactly on the box's edge counts.
        if (point.x() >= low.x() && point.x() <= high.x() && point.y() >= low.y() && point.y() <= high.y() &&
            point.z() >= low.z() && point.z() <= high.z())
        {
            collisions.push_back(entity);
        }
    }
    // Also true when the vector already held entries before the call.
    return !collisions.empty();
}

} // namespace qsf
