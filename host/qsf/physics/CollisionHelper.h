#pragma once

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>

#include <cstdint>
#include <vector>

namespace qsf
{

class Entity;
class Map;

// Which entities of a map a collision object touches. The stand-in's answer: every entity
// whose position lies inside the object's bounding box, except entities whose own
// collision component does not collide with the given group and mask (Bullet's rule:
// each group in the other's mask), in the map's order. An entity whose collision object
// is the one asked about is not its own collision.
class CollisionHelper
{
public:
    explicit CollisionHelper(Map& map) : mMap(map) {}

    bool getCollisionsAt(const btCollisionObject& object, short filterGroup, short collisionMask,
                         std::vector<Entity*>& collisions) const;

private:
    Map& mMap;
};

} // namespace qsf
