/*
 * Starts an animation on an entity's mesh animation component, choosing between a blend and a
 * direct start by the blend time.
 */
#include "em5/game/animation/AnimationHelper.h"

#include "qsf/renderer/animation/MeshAnimationComponent.h"

namespace em5
{

qsf::MeshAnimationChannel* AnimationHelper::playAnimation(const std::string& animation, bool loop,
                                                          bool reverse, qsf::Time blendTime)
{
    auto* mesh = mEntity.getOrCreateComponent<qsf::MeshAnimationComponent>();
    const qsf::AssetProxy asset(animation);
    // A zero or negative blend time starts the animation at once, without blending.
    return blendTime > qsf::Time::ZERO ? mesh->blendToAnimation(asset, loop, blendTime, reverse)
                                       : mesh->playAnimation(asset, loop, reverse);
}

} // namespace em5
