#pragma once

#include "scenario/effect/EffectSet.h"
#include "scenario/runtime/Parameter.h"

#include <OgreBone.h>

#include <string>
#include <vector>

namespace script
{

namespace positionandrotation
{
struct BoneEffect;
struct SetBonePositionEffect;
struct SetBoneToOriginEffect;
} // namespace positionandrotation

// Effects that take single skeleton bones under manual control to rotate, move and
// scale them, and hand them back to the animations.
class PositionAndRotationEffects : public EffectSet<PositionAndRotationEffects>
{
public:
    using EffectSet::EffectSet;

    static const Table& table();

    // The named bone of each listed entity that has one, taken under manual control;
    // an entity without a mesh animation component gets one.
    std::vector<Ogre::Bone*> GetBones(const Parameter& entityList, const std::string& boneName);

    void SetBoneRotation(positionandrotation::BoneEffect& record, const EffectContext& context);
    void SetBonePosition(positionandrotation::SetBonePositionEffect& record, const EffectContext& context);
    void RotateBone(positionandrotation::BoneEffect& record, const EffectContext& context);
    void SetBoneToOrigin(positionandrotation::SetBoneToOriginEffect& record, const EffectContext& context);
    void SetBoneScale(positionandrotation::BoneEffect& record, const EffectContext& context);
    void ReleaseBone(positionandrotation::BoneEffect& record, const EffectContext& context);
};

} // namespace script
