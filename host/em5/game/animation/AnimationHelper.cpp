#include "em5/game/animation/AnimationHelper.h"

#include "qsf/renderer/animation/MeshAnimationComponent.h"
#include "shown/ShownEvents.h"

namespace em5
{

qsf::MeshAnimationChannel* AnimationHelper::playAnimation(const std::string& animation, bool loop, bool,
                                                          qsf::Time)
{
    host::show("ANIMATION", "play " + animation + " on entity " + std::to_string(mEntity.getId()));
    return mEntity.getOrCreateComponent<qsf::MeshAnimationComponent>()->playAnimation(animation, loop);
}

} // namespace em5
