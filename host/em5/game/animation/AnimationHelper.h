#pragma once

#include "qsf/map/Entity.h"
#include "qsf/renderer/animation/MeshAnimationChannel.h"
#include "qsf/time/Time.h"

#include <string>

namespace em5
{

// Plays animations on an entity's mesh (qsf::MeshAnimationComponent, made when missing);
// each one is shown as an "[ANIMATION]" line.
class AnimationHelper
{
public:
    explicit AnimationHelper(qsf::Entity& entity) : mEntity(entity) {}

    // The blend time is kept by nobody; the stand-in does not blend.
    qsf::MeshAnimationChannel* playAnimation(const std::string& animation, bool loop, bool reverse,
                                             qsf::Time blendTime);

private:
    qsf::Entity& mEntity;
};

} // namespace em5
