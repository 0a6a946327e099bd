#include "qsf/renderer/animation/MeshAnimationComponent.h"

#include "em5/job/Jobs.h"
#include "shown/ShownEvents.h"

#include <algorithm>
#include <sstream>
#include <string>

namespace qsf
{

MeshAnimationComponent::MeshAnimationComponent(Prototype* prototype) : Component(prototype)
{
    mJobProxy.registerAt(em5::Jobs::SIMULATION_LOGIC,
                         [this](const JobArguments& arguments)
                         {
                             for (const auto& channel : mChannels)
                             {
                                 const bool finished = channel->isFinished();
                                 channel->advance(arguments.getTimePassed());
                                 if (!finished && channel->isFinished())
                                 {
                                     host::show("ANIMATION", "end " + channel->getAnimation() +
                                                                 " on entity " +
                                                                 std::to_string(getEntityId()));
                                 }
                             }
                         });
}

MeshAnimationChannel* MeshAnimationComponent::playAnimation(const std::string& animation, bool loop)
{
    return mChannels.emplace_back(std::make_unique<MeshAnimationChannel>(animation, mAnimationLength, loop))
        .get();
}

std::string MeshAnimationComponent::getCurrentAnimation() const
{
    if (!mChannels.empty() && !mChannels.back()->isFinished())
    {
        return mChannels.back()->getAnimation();
    }
    return "";
}

bool MeshAnimationComponent::isAnimationPlaying(const AssetProxy& animation) const
{
    const std::string& name = animation.getLocalAssetName();
    return std::find(mPlaying.begin(), mPlaying.end(), name) != mPlaying.end() ||
           std::any_of(mChannels.begin(), mChannels.end(),
                       [&name](const auto& channel)
                       { return channel->getAnimation() == name && !channel->isFinished(); });
}

std::string MeshAnimationComponent::getPlayingAnimationsText() const
{
    std::string text;
    for (const std::string& name : mPlaying)
    {
        text += (text.empty() ? "" : " ") + name;
    }
    return text;
}

void MeshAnimationComponent::setPlayingAnimationsText(const std::string& text)
{
    mPlaying.clear();
    std::istringstream names(text);
    for (std::string name; names >> name;)
    {
        mPlaying.push_back(name);
    }
}

} // namespace qsf
