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

    // The local asset name of a person's animation of waving for help at a window.
    std::string getAnimationWaveHelpFromWindow() const
    {
        return "em5/animation/person/wave_help_from_window";
    }

private:
    qsf::Entity& mEntity;
};

} // namespace em5
