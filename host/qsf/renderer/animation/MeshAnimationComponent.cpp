#include "qsf/renderer/animation/MeshAnimationComponent.h"

#include "em5/job/Jobs.h"

namespace qsf
{

MeshAnimationComponent::MeshAnimationComponent(Prototype* prototype) : Component(prototype)
{
    mJobProxy.registerAt(em5::Jobs::SIMULATION_LOGIC,
                         [this](const JobArguments& arguments)
                         {
                             for (const auto& channel : mChannels)
                             {
                                 channel->advance(arguments.getTimePassed());
                             }
                         });
}

MeshAnimationChannel* MeshAnimationComponent::playAnimation(const std::string& animation, bool loop)
{
    return mChannels.emplace_back(std::make_unique<MeshAnimationChannel>(animation, mAnimationLength, loop))
        .get();
}

} // namespace qsf
