#include "qsf/map/MapSkeleton.h"

#include "qsf/math/VectorText.h"
#include "qsf/renderer/animation/CodeSkeleton.h"

#include "json/KnownKeys.h"

#include <boost/property_tree/ptree.hpp>
#include <camp/error.hpp>

#include <OgreBone.h>

#include <memory>
#include <optional>
#include <utility>

namespace qsf::mapfile
{

namespace
{

using boost::property_tree::ptree;

std::optional<std::string> text(const ptree& bone, const char* key)
{
    const auto found = bone.find(key);
    return found != bone.not_found() ? std::optional<std::string>(found->second.data()) : std::nullopt;
}

// One bone of the list; false with a message in `error` when it is not right.
bool addBone(const ptree& description, Ogre::Skeleton& skeleton, std::string& error)
{
    if (description.empty())
    {
        error = "is not an object with a \"Name\"";
        return false;
    }
    const std::optional<std::string> name = text(description, "Name");
    if (!name || name->empty())
    {
        error = "has no \"Name\"";
        return false;
    }
    if (std::string unknown =
            vellumrun::json::checkKnownKeys(description, {"Name", "Parent", "Position", "Rotation"});
        !unknown.empty())
    {
        error = std::move(unknown);
        return false;
    }
    if (skeleton.hasBone(*name))
    {
        error = "has the name of a bone listed before it: " + *name;
        return false;
    }
    Ogre::Bone* parent = nullptr;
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
        position = parseVectorText(text(description, "Position").value_or("0 0 0"));
        rotation = parseRotationText(text(description, "Rotation").value_or("0 0 0"));
    }
    catch (const camp::Error& exception)
    {
        error = "has a pose that cannot be read: " + std::string(exception.what());
        return false;
    }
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

std::shared_ptr<CodeSkeleton> readSkeleton(const ptree& bones, std::uint64_t entityId,
                                           const std::string& where, std::string& error)
{
    if (!bones.data().empty() || bones.size() > OGRE_MAX_NUM_BONES)
    {
        error = where + " has a \"Skeleton\" that is not a list of at most " +
                std::to_string(OGRE_MAX_NUM_BONES) + " bones";
        return nullptr;
    }
    // A skeleton is built from its root bone, which an empty list lacks.
    if (bones.empty())
    {
        error = where + " has a \"Skeleton\" without bones";
        return nullptr;
    }
    auto skeleton = std::make_shared<CodeSkeleton>("entity " + std::to_string(entityId));
    std::size_t position = 0;
    for (const auto& [key, bone] : bones)
    {
        ++position;
        if (!key.empty() || !addBone(bone, *skeleton, error))
        {
            error = where + ", bone " + std::to_string(position) + " " +
                    (key.empty() ? error : "is not an item of a list");
            return nullptr;
        }
    }
    skeleton->setBindingPose();
    return skeleton;
}

} // namespace qsf::mapfile
