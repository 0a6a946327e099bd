/*
 * Turns an entity's "Skeleton" list from a map file into a skeleton built in code, adding the
 * bones in list order. readSkeleton checks the list as a whole, makes a skeleton named after the
 * entity id, then hands each item to addBone, which checks it and adds the bone under its parent.
 * The first bone that fails stops the read, and its message is prefixed with the place and the
 * bone's 1-based number. A parent must already be a bone, so list order is what puts parents
 * before children. The binding pose is set only after every bone is in.
 */
#include "qsf/map/MapSkeleton.h"

#include "qsf/math/VectorText.h"
#include "qsf/renderer/animation/CodeSkeleton.h"

#include "json/JsonDocument.h"

#include <camp/error.hpp>

#include <OgreBone.h>

#include <memory>
#include <optional>
#include <utility>

namespace qsf::mapfile
{

namespace
{

using vellumrun::json::childCount;
using vellumrun::json::JsonValue;

// None only when the key is absent; a present member answers whatever textOf reads from it, which
// may be empty.
std::optional<std::string> text(const JsonValue& bone, const char* key)
{
    const JsonValue* found = vellumrun::json::member(bone, key);
    return found != nullptr ? std::optional<std::string>(vellumrun::json::textOf(*found)) : std::nullopt;
}

// One bone of the list; false with a message in `error` when it is not right.
bool addBone(const JsonValue& description, Ogre::Skeleton& skeleton, std::string& error)
{
    // Anything without children, such as an empty object, fails here before any of its keys is
    // read.
    if (childCount(description) == 0)
    {
        error = "is not an object with a \"Name\"";
        return false;
    }
    const std::optional<std::string> name = text(description, "Name");
    // An empty name counts as missing, so "Name": "" fails too.
    if (!name || name->empty())
    {
        error = "has no \"Name\"";
        return false;
    }
    // Any key other than these four fails the bone with the message checkKnownKeys returns.
    if (std::string unknown =
            vellumrun::json::checkKnownKeys(description, {"Name", "Parent", "Position", "Rotation"});
        !unknown.empty())
    {
        error = std::move(unknown);
        return false;
    }
    // Bones are added in order, so this catches a name used by any earlier item.
    if (skeleton.hasBone(*name))
    {
        error = "has the name of a bone listed before it: " + *name;
        return false;
    }
    Ogre::Bone* parent = nullptr;
    // Without "Parent" the bone is a root. The parent must already exist, so a bone naming itself
    // or a later bone as parent fails.
    if (const std::optional<std::string> parentName = text(description, "Parent"); parentName)
    {
        if (!skeleton.hasBone(*parentName))
        {
            error = "names a parent that is no bone listed before it: " + *parentName;
            return false;
        }
        parent = skeleton.getBone(*parentName);
    }
    glm::vec3 position(0.0f);
    glm::quat rotation(1.0f, 0.0f, 0.0f, 0.0f);
    try
    {
        // A missing key falls back to "0 0 0": no offset, and the identity turn after the Euler
        // conversion. Bad text makes either parse throw a camp::Error, which is caught below.
        position = parseVectorText(text(description, "Position").value_or("0 0 0"));
        rotation = parseRotationText(text(description, "Rotation").value_or("0 0 0"));
    }
    catch (const camp::Error& exception)
    {
        error = "has a pose that cannot be read: " + std::string(exception.what());
        return false;
    }
    // The bone is made only after every check, so a failing item adds nothing of its own to the
    // skeleton.
    Ogre::Bone* bone = skeleton.createBone(*name);
    bone->setPosition(position.x, position.y, position.z);
    bone->setOrientation(rotation.w, rotation.x, rotation.y, rotation.z);
    if (parent != nullptr)
    {
        parent->addChild(bone);
    }
    return true;
}

} // namespace

std::shared_ptr<CodeSkeleton> readSkeleton(const JsonValue& bones, std::uint64_t entityId,
                                           const std::string& where, std::string& error)
{
    // Text where a list belongs, or more than OGRE_MAX_NUM_BONES items, is rejected with a single
    // message.
    if (!vellumrun::json::textOf(bones).empty() || childCount(bones) > OGRE_MAX_NUM_BONES)
    {
        error = where + " has a \"Skeleton\" that is not a list of at most " +
                std::to_string(OGRE_MAX_NUM_BONES) + " bones";
        return nullptr;
    }
    // A skeleton is built from its root bone, which an empty list lacks.
    if (childCount(bones) == 0)
    {
        error = where + " has a \"Skeleton\" without bones";
        return nullptr;
    }
    auto skeleton = std::make_shared<CodeSkeleton>("entity " + std::to_string(entityId));
    // An object's members are no bones.
    if (!bones.IsArray())
    {
        error = where + ", bone 1 is not an item of a list";
        return nullptr;
    }
    // Counts from 1, so a failure in the third item reads ", bone 3 ...".
    std::size_t position = 0;
    for (const JsonValue& bone : bones.GetArray())
    {
        ++position;
        if (!addBone(bone, *skeleton, error))
        {
            // The bone's own message follows its place, e.g. where + ", bone 2 has no \"Name\"".
            error = where + ", bone " + std::to_string(position) + " " + error;
            return nullptr;
        }
    }
    // Takes the bones' current poses as their rest pose, so it must come after the last addBone.
    skeleton->setBindingPose();
    return skeleton;
}

} // namespace qsf::mapfile
