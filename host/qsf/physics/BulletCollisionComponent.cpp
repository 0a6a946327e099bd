/*
 * Holds a Bullet box shape and a collision object for an entity. It converts the box's half
 * extents to and from the "HalfExtents" text and places the object at the entity's transform
 * position whenever the object is requested. The object points at the member shape, so both are
 * owned by the component and set up together in its constructor.
 */
#include "qsf/physics/BulletCollisionComponent.h"

#include "qsf/component/TransformComponent.h"

#include "qsf/reflection/PropertyValueError.h"

#include <sstream>

namespace qsf
{

BulletCollisionComponent::BulletCollisionComponent(Prototype* prototype)
    : PhysicsComponent(prototype), mShape(btVector3(0.5f, 0.5f, 0.5f))
{
    // Each side starts 1 unit long (half extent 0.5).
    mObject.setCollisionShape(&mShape);
}

std::string BulletCollisionComponent::getHalfExtentsText() const
{
    // Read with the margin included, so it returns what setHalfExtentsText was given.
    const btVector3 half = mShape.getHalfExtentsWithMargin();
    std::ostringstream text;
    text << half.x() << ' ' << half.y() << ' ' << half.z();
    return text.str();
}

btVector3 BulletCollisionComponent::readHalfExtentsText(const std::string& text)
{
    std::istringstream stream(text);
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    // Fails on fewer than three numbers, trailing non-blank text or a negative value: "1 2" and "1
    // 2 3 x" throw, while " 1 2 3 " passes.
    if (!(stream >> x >> y >> z) || !(stream >> std::ws).eof() || x < 0.0f || y < 0.0f || z < 0.0f)
    {
        throw PropertyValueError("\"" + text + "\" is not three numbers of at least 0 separated by blanks");
    }
    return btVector3(x, y, z);
}

void BulletCollisionComponent::setHalfExtentsText(const std::string& text)
{
    // Throws before the shape is touched, so bad text leaves the old extents in place.
    const btVector3 half = readHalfExtentsText(text);
    // The margin is part of the extents Bullet reports; set the box so they read as given.
    mShape.setImplicitShapeDimensions(half - btVector3(1, 1, 1) * mShape.getMargin());
}

btCollisionObject* BulletCollisionComponent::getWrappedBulletCollisionObject()
{
    btTransform placement;
    // Only the position is carried over; rotation stays identity, and an entity without a
    // transform is placed at the origin.
    placement.setIdentity();
    if (const auto* transform = getPrototype()->getComponent<TransformComponent>(); transform != nullptr)
    {
        const glm::vec3& position = transform->getPosition();
        placement.setOrigin(btVector3(position.x, position.y, position.z));
    }
    // Set anew on each call, so the object follows the entity only when it is fetched.
    mObject.setWorldTransform(placement);
    return &mObject;
}

} // namespace qsf
