#pragma once

#include "qsf/base/StringHash.h"
#include "qsf/component/Component.h"

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>
#include <BulletCollision/CollisionShapes/btBoxShape.h>

#include <cstdint>
#include <string>

namespace qsf
{

// What an entity's collision answers to: its filter group and the groups it collides with
// (properties "CollisionFilterGroup" and "CollisionMask", all groups by default).
class PhysicsComponent : public Component
{
public:
    static constexpr std::uint32_t COMPONENT_ID = StringHash("qsf::PhysicsComponent");

    using Component::Component;

    short getCollisionFilterGroup() const { return mFilterGroup; }
    void setCollisionFilterGroup(short group) { mFilterGroup = group; }
    short getCollisionMask() const { return mMask; }
    void setCollisionMask(short mask) { mMask = mask; }

    CAMP_RTTI()

private:
    short mFilterGroup = 1;
    short mMask = -1;
};

// A box around its entity's position, given by its half extents ("HalfExtents", the text
// "x y z"), as a Bullet collision object.
class BulletCollisionComponent : public PhysicsComponent
{
public:
    static constexpr std::uint32_t COMPONENT_ID = StringHash("qsf::BulletCollisionComponent");

    explicit BulletCollisionComponent(Prototype* prototype);

    std::string getHalfExtentsText() const;
    void setHalfExtentsText(const std::string& text);
    // The half extents a text gives; throws a PropertyValueError unless it is three numbers of at
    // least 0.
    static btVector3 readHalfExtentsText(const std::string& text);

    // Placed at the entity's position as it is now.
    btCollisionObject* getWrappedBulletCollisionObject();

    CAMP_RTTI()

private:
    btBoxShape mShape;
    btCollisionObject mObject;
};

} // namespace qsf

CAMP_TYPE_NONCOPYABLE(qsf::PhysicsComponent)
CAMP_TYPE_NONCOPYABLE(qsf::BulletCollisionComponent)
