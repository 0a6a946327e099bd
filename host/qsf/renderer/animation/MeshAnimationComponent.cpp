/*
 * Channels are made on the first play of an animation and restarted in place, and each playback is
 * timed by its MeshAnimationChannel. A job on the simulation-logic tick reports each finished
 * playback once. The skeleton is an OGRE instance of a master handed in. manualBoneControl
 * switches a bone's manual control, and showChangedBones compares the pose of each manually
 * controlled bone with the last one shown, kept in mShownPoses, which setSkeleton clears and a
 * released bone leaves. Each change is reported through host::show.
 */
#include "qsf/renderer/animation/MeshAnimationComponent.h"

#include "em5/job/Jobs.h"
#include "qsf/Qsf.h"
#include "qsf/base/NameText.h"
#include "qsf/component/CutNameList.h"
#include "qsf/map/Map.h"
#include "shown/ShownEvents.h"

#include <algorithm>
#include <cstdio>
#include <initializer_list>
#include <string>
#include <utility>

namespace qsf
{

namespace
{

// Joins the values with single blanks, each printed with %.3g: 0.5 gives "0.5" and 1234.5 gives
// "1.23e+03".
std::string formatNumbers(std::initializer_list<float> values)
{
    std::string text;
    char buffer[32];
    for (const float value : values)
    {
        std::snprintf(buffer, sizeof(buffer), "%.3g", static_cast<double>(value));
        if (!text.empty())
        {
            text += ' ';
        }
        text += buffer;
    }
    return text;
}

// An entity without a prototype is named as entity 0.
std::string subject(const std::string& bone, const Prototype* prototype)
{
    return bone + " on entity " + std::to_string(prototype != nullptr ? prototype->getId() : 0);
}

} // namespace

MeshAnimationComponent::MeshAnimationComponent(Prototype* prototype) : Component(prototype)
{
    // The finish check runs on every tick of the simulation-logic job, so an end line follows the
    // finish by at most one tick, and takeFinish keeps it to one line per playback.
    mJobProxy.registerAt(em5::Jobs::SIMULATION_LOGIC,
                         [this](const JobArguments&)
                         {
                             for (const auto& channel : mChannels)
                             {
                                 if (channel->takeFinish())
                                 {
                                     host::show("ANIMATION",
                                                "end " + channel->getAnimation().getLocalAssetName() +
                                                    " on entity " + std::to_string(getEntityId()));
                                 }
                             }
                         });
}

MeshAnimationComponent::~MeshAnimationComponent() = default;

void MeshAnimationComponent::setSkeleton(const Ogre::SkeletonPtr& master)
{
    // The cached poses belong to the old instance's bones, so they are dropped first; a null
    // master leaves the component without a skeleton.
    mShownPoses.clear();
    mSkeleton.reset();
    if (master)
    {
        mSkeleton = std::make_unique<Ogre::SkeletonInstance>(master);
        mSkeleton->load();
    }
}

Ogre::Bone* MeshAnimationComponent::manualBoneControl(const std::string& boneName, bool enable,
                                                      MeshAnimationChannel*)
{
    if (mSkeleton == nullptr || !mSkeleton->hasBone(boneName))
    {
        return nullptr;
    }
    Ogre::Bone* bone = mSkeleton->getBone(boneName);
    // Only a bone that was under manual control reports its release, so disabling it twice shows
    // one line; its cached pose is forgotten, so taking it again shows its pose anew.
    if (!enable && bone->isManuallyControlled())
    {
        host::show("BONE", subject(boneName, getPrototype()) + ": released");
        std::erase_if(mShownPoses, [&](const ShownPose& pose) { return pose.bone == boneName; });
    }
    bone->setManuallyControlled(enable);
    return bone;
}

MeshAnimationChannel* MeshAnimationComponent::startChannel(const AssetProxy& animation, bool loop,
                                                           bool reverse, Time blendTime)
{
    // Restarted in place: whoever holds the channel keeps a valid one.
    MeshAnimationChannel* channel = getAnimationChannel(animation);
    // A first play appends a channel with the current animation length; later setAnimationLength
    // calls do not change channels that already exist.
    if (channel == nullptr)
    {
        channel =
            mChannels.emplace_back(std::make_unique<MeshAnimationChannel>(animation, mAnimationLength)).get();
    }
    // Counts a new playback and clears the taken finish, so a restarted animation reports its end
    // again.
    channel->setPlayback(loop, reverse, blendTime);
    mCurrentChannel = channel;
    std::string text = "play " + animation.getLocalAssetName() + " on entity " +
                       std::to_string(getPrototype() != nullptr ? getPrototype()->getId() : 0);
    // The blend is shown only when it is positive: 0.25 s adds ", blended over 0.25 s".
    if (blendTime > Time::ZERO)
    {
        text += ", blended over " + formatNumbers({static_cast<float>(blendTime.getSeconds())}) + " s";
    }
    text += std::string(loop ? ", looped" : "") + (reverse ? ", reversed" : "");
    host::show("ANIMATION", text);
    return channel;
}

MeshAnimationChannel* MeshAnimationComponent::playAnimation(const AssetProxy& animation, bool loop,
                                                            bool reverse, int)
{
    return startChannel(animation, loop, reverse, Time::ZERO);
}

MeshAnimationChannel* MeshAnimationComponent::blendToAnimation(const AssetProxy& animation, bool loop,
                                                               Time blendTime, bool reverse, int, int)
{
    return startChannel(animation, loop, reverse, blendTime);
}

std::string MeshAnimationComponent::getCurrentAnimation() const
{
    if (mCurrentChannel != nullptr && !mCurrentChannel->isFinished())
    {
        return mCurrentChannel->getAnimation().getLocalAssetName();
    }
    return "";
}

bool MeshAnimationComponent::isAnimationPlaying(const AssetProxy& animation) const
{
    const MeshAnimationChannel* channel = getAnimationChannel(animation);
    // True for a played channel that is still running, or for a name set by the map; map names are
    // compared by local asset id, not by text.
    return (channel != nullptr && !channel->isFinished()) ||
           std::any_of(mPlaying.begin(), mPlaying.end(),
                       [&animation](const std::string& name)
                       { return AssetProxy(name).getLocalAssetId() == animation.getLocalAssetId(); });
}

std::string MeshAnimationComponent::getPlayingAnimationsText() const
{
    return joinNames(mPlaying);
}

void MeshAnimationComponent::setPlayingAnimationsText(const std::string& text)
{
    // The split list goes through warnOfCutNameList before it replaces mPlaying whole.
    NameList names = splitBlankSeparated(text);
    warnOfCutNameList(*this, "PlayingAnimations", names);
    mPlaying = std::move(names.names);
}

MeshAnimationChannel* MeshAnimationComponent::getAnimationChannel(const AssetProxy& animation) const
{
    for (const auto& channel : mChannels)
    {
        // Matched by local asset id, so two proxies of the same asset share one channel.
        if (channel->getAnimation().getLocalAssetId() == animation.getLocalAssetId())
        {
            return channel.get();
        }
    }
    return nullptr;
}

void MeshAnimationComponent::showChangedBones()
{
    if (mSkeleton == nullptr)
    {
        return;
    }
    // Bones are visited in handle order, so their lines come out in the skeleton's bone order.
    for (unsigned short handle = 0; handle < mSkeleton->getNumBones(); ++handle)
    {
        const Ogre::Bone* bone = mSkeleton->getBone(handle);
        if (!bone->isManuallyControlled())
        {
            continue;
        }
        auto shown = std::find_if(mShownPoses.begin(), mShownPoses.end(),
                                  [&](const ShownPose& pose) { return pose.bone == bone->getName(); });
        const ShownPose now{bone->getName(), bone->getPosition(), bone->getOrientation(), bone->getScale()};
        // The comparison is exact: only an identical pose is skipped, and any difference is shown
        // even when formatting prints both the same.
        if (shown != mShownPoses.end() && shown->position == now.position &&
            shown->orientation == now.orientation && shown->scale == now.scale)
        {
            continue;
        }
        host::show(
            "BONE",
            subject(now.bone, getPrototype()) + ": position " +
                formatNumbers({now.position.x, now.position.y, now.position.z}) + ", orientation " +
                formatNumbers({now.orientation.w, now.orientation.x, now.orientation.y, now.orientation.z}) +
                ", scale " + formatNumbers({now.scale.x, now.scale.y, now.scale.z}));
        // A bone's first showing appends its pose; later ones overwrite it.
        if (shown == mShownPoses.end())
        {
            mShownPoses.push_back(now);
        }
        else
        {
            *shown = now;
        }
    }
}

// Without a host instance nothing is shown.
void showChangedBonesOfMainMap()
{
    if (Qsf* const qsf = Qsf::instance())
    {
        for (Entity* entity : qsf->getMainMap().getEntitiesWithComponent<MeshAnimationComponent>())
        {
            if (auto* component = entity->getComponent<MeshAnimationComponent>(); component != nullptr)
            {
                component->showChangedBones();
            }
        }
    }
}

} // namespace qsf
