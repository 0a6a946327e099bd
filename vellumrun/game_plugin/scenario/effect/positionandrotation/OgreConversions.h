#pragma once

#include <OgreQuaternion.h>
#include <OgreVector.h>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace script
{

// glm keeps a quaternion as x, y, z, w; OGRE builds one from w, x, y, z.
inline Ogre::Vector3 toOgre(const glm::vec3& vector)
{
    return {vector.x, vector.y, vector.z};
}

inline glm::vec3 toGlm(const Ogre::Vector3& vector)
{
    return {vector.x, vector.y, vector.z};
}

inline Ogre::Quaternion toOgre(const glm::quat& rotation)
{
    return {rotation.w, rotation.x, rotation.y, rotation.z};
}

inline glm::quat toGlm(const Ogre::Quaternion& rotation)
{
    return {rotation.w, rotation.x, rotation.y, rotation.z};
}

} // namespace script
