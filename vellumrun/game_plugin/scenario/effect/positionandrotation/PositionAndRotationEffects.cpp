#include "scenario/effect/positionandrotation/PositionAndRotationEffects.h"

#include "scenario/effect/EffectHelpers.h"
#include "scenario/effect/positionandrotation/BoneEffects.h"
#include "scenario/effect/positionandrotation/OgreConversions.h"

#include "qsf/math/EulerAngles.h"
#include "qsf/renderer/animation/MeshAnimationComponent.h"

#include <glm/gtc/quaternion.hpp>

namespace script
{

namespace
{
using Set = PositionAndRotationEffects;
using namespace positionandrotation;

// The named bone of the entity's skeleton, taken under manual control or released; null
// when the entity has no such bone. An entity without a mesh animation component gets one.
Ogre::Bone* controlBone(qsf::Entity& entity, const std::string& boneName, bool enable)
{
    auto* animation = static_cast<qsf::MeshAnimationComponent*>(
        entity.getOrCreateComponentById(qsf::MeshAnimationComponent::COMPONENT_ID, true));
    return animation != nullptr ? animation->manualBoneControl(boneName, enable, nullptr) : nullptr;
}

// Each bone reads the vector anew: a text that is not three values logs once per bone
// and leaves that bone as it is. `valueFor` gives what the vector makes of the bone's pose,
// which must be finite for every bone before any changes; `change` applies it.
template <typename ValueFor, typename Change>
void forEachBoneWithVector(Set& set, BoneEffect& record, ValueFor&& valueFor, Change&& change)
{
    const std::string boneName = record.boneName.resolvedText(*set.handler);
    std::vector<std::pair<Ogre::Bone*, glm::vec3>> changes;
    for (Ogre::Bone* bone : set.GetBones(record.entityList, boneName))
    {
        glm::vec3 vector;
        if (readVectorText(*set.handler, record.vector, vector))
        {
            changes.emplace_back(bone, valueFor(*bone, vector));
        }
    }
    for (const auto& [bone, value] : changes)
    {
        if (!finiteOrRefused(record, value))
        {
            return;
        }
    }
    for (const auto& [bone, value] : changes)
    {
        change(*bone, value);
    }
}

// The vector as it is, for the effects that set what it gives.
glm::vec3 asGiven(const Ogre::Bone&, const glm::vec3& vector)
{
    return vector;
}
} // namespace

const PositionAndRotationEffects::Table& PositionAndRotationEffects::table()
{
    static const Table names{
        {"SetBoneRotation", &createSetBoneRotation, &runEffect<Set, BoneEffect, &Set::SetBoneRotation>},
        {"SetBonePosition", &createSetBonePosition,
         &runEffect<Set, SetBonePositionEffect, &Set::SetBonePosition>},
        {"RotateBone", &createRotateBone, &runEffect<Set, BoneEffect, &Set::RotateBone>},
        {"SetBoneToOrigin", &createSetBoneToOrigin,
         &runEffect<Set, SetBoneToOriginEffect, &Set::SetBoneToOrigin>},
        {"SetBoneScale", &createSetBoneScale, &runEffect<Set, BoneEffect, &Set::SetBoneScale>},
        {"ReleaseBone", &createReleaseBone, &runEffect<Set, BoneEffect, &Set::ReleaseBone>},
    };
    return names;
}

std::vector<Ogre::Bone*> PositionAndRotationEffects::GetBones(const Parameter& entityList,
                                                              const std::string& boneName)
{
    std::vector<Ogre::Bone*> bones;
    forEachEntity(*handler, entityList,
                  [&](qsf::Entity& entity)
                  {
                      if (Ogre::Bone* bone = controlBone(entity, boneName, true); bone != nullptr)
                      {
                          bones.push_back(bone);
                      }
                  });
    return bones;
}

void PositionAndRotationEffects::SetBoneRotation(BoneEffect& record, const EffectContext&)
{
    forEachBoneWithVector(*this, record, asGiven,
                          [](Ogre::Bone& bone, const glm::vec3& angles)
                          { bone.setOrientation(toOgre(qsf::EulerAngles::eulerToQuaternion(angles))); });
}

void PositionAndRotationEffects::SetBonePosition(SetBonePositionEffect& record, const EffectContext&)
{
    forEachBoneWithVector(
        *this, record,
        [&](const Ogre::Bone& bone, const glm::vec3& position)
        { return record.relativPosition ? toGlm(bone.getPosition()) + position : position; },
        [](Ogre::Bone& bone, const glm::vec3& position) { bone.setPosition(toOgre(position)); });
}

void PositionAndRotationEffects::RotateBone(BoneEffect& record, const EffectContext&)
{
    forEachBoneWithVector(*this, record, asGiven,
                          [](Ogre::Bone& bone, const glm::vec3& angles)
                          {
                              // Current first, so the turn happens in the bone's own frame.
                              const glm::quat turned =
                                  toGlm(bone.getOrientation()) * qsf::EulerAngles::eulerToQuaternion(angles);
                              bone.setOrientation(toOgre(glm::normalize(turned)));
                          });
}

void PositionAndRotationEffects::SetBoneToOrigin(SetBoneToOriginEffect& record, const EffectContext&)
{
    const std::string boneName = record.boneName.resolvedText(*handler);
    for (Ogre::Bone* bone : GetBones(record.entityList, boneName))
    {
        if (record.resetRotation)
        {
            bone->setOrientation(bone->getInitialOrientation());
        }
        bone->setPosition(record.resetPosition ? bone->getInitialPosition() : bone->getPosition());
    }
}

void PositionAndRotationEffects::SetBoneScale(BoneEffect& record, const EffectContext&)
{
    forEachBoneWithVector(*this, record, asGiven,
                          [](Ogre::Bone& bone, const glm::vec3& scale) { bone.setScale(toOgre(scale)); });
}

void PositionAndRotationEffects::ReleaseBone(BoneEffect& record, const EffectContext&)
{
    forEachEntity(*handler, record.entityList,
                  [&](qsf::Entity& entity) { controlBone(entity, record.boneName.text(), false); });
}

} // namespace script
