#pragma once

#include "qsf/map/Entity.h"
#include "qsf/renderer/animation/MeshAnimationChannel.h"
#include "qsf/time/Time.h"

#include <string>

namespace em5
{

// Plays animations on an entity's mesh (qsf::MeshAnimationComponent, made when missing),
// which shows each one as an "[ANIMATION]" line.
class AnimationHelper
{
public:
    explicit AnimationHelper(qsf::Entity& entity) : mEntity(entity) {}

    // A blend time above zero blends to the animation.
    qsf::MeshAnimationChannel* playAnimation(const std::string& animation, bool loop, bool reverse,
                                             qsf::Time blendTime);

private:
    qsf::Entity& mEntity;
};

} // namespace em5
