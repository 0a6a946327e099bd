#pragma once

#include "qsf/asset/AssetProxy.h"
#include "qsf/base/StringHash.h"
#include "qsf/component/Component.h"
#include "qsf/job/JobProxy.h"
#include "qsf/renderer/animation/MeshAnimationChannel.h"
#include "qsf/time/Time.h"

#include <OgreBone.h>
#include <OgreSkeleton.h>
#include <OgreSkeletonInstance.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace qsf
{

// The animations and the skeleton of an entity's mesh. The stand-in has no meshes: every
// animation played lasts the component's animation length of em5::Jobs::SIMULATION_LOGIC time.
// Maps set animations that play on as the blank-separated text of the property
// "PlayingAnimations" (at most MAX_NAMES_PER_TEXT). An animation played that finishes is shown, on the next
// tick of that job, as "[ANIMATION] end <name> on entity <id>". The skeleton is a real OGRE skeleton
// instance, built from a master skeleton that a map or a test hands in; bones under manual control are posed
// through OGRE and read back from it.
class MeshAnimationComponent : public Component
{
public:
    static constexpr std::uint32_t COMPONENT_ID = StringHash("qsf::MeshAnimationComponent");
    static constexpr Time DEFAULT_ANIMATION_LENGTH = Time::fromMilliseconds(1000);

    explicit MeshAnimationComponent(Prototype* prototype);
    ~MeshAnimationComponent() override;

    // A new skeleton instance of the master replaces the current one.
    void setSkeleton(const Ogre::SkeletonPtr& master);
    // Null while the mesh has no skeleton.
    Ogre::SkeletonInstance* getSkeletonInstance() const { return mSkeleton.get(); }

    // The bone of that name taken under manual control (enable) or handed back to the
    // animations; null when there is no skeleton or no such bone.
    Ogre::Bone* manualBoneControl(const std::string& boneName, bool enable,
                                  MeshAnimationChannel* channel = nullptr);

    // Starts the animation at once; a playing one is restarted in its own channel. A channel
    // stays valid while the component lives.
    MeshAnimationChannel* playAnimation(const AssetProxy& animation, bool loop = false, bool reverse = false,
                                        int boneRetargeting = 0);
    MeshAnimationChannel* blendToAnimation(const AssetProxy& animation, bool loop, Time blendTime,
                                           bool reverse = false, int blendSynchronisation = 0,
                                           int boneRetargeting = 0);
    // Null when the animation was never played.
    MeshAnimationChannel* getAnimationChannel(const AssetProxy& animation) const;

    void setAnimationLength(Time length) { mAnimationLength = length; }

    // The animation played last while it has not finished; empty otherwise.
    std::string getCurrentAnimation() const;

    // Set by the map, or played and not yet finished.
    bool isAnimationPlaying(const AssetProxy& animation) const;
    std::string getPlayingAnimationsText() const;
    void setPlayingAnimationsText(const std::string& text);

    // Shows one line for every manually controlled bone whose pose changed since the
    // last call, as a frame of the game would show it.
    void showChangedBones();

    CAMP_RTTI()

private:
    struct ShownPose
    {
        std::string bone;
        Ogre::Vector3 position;
        Ogre::Quaternion orientation;
        Ogre::Vector3 scale;
    };

    MeshAnimationChannel* startChannel(const AssetProxy& animation, bool loop, bool reverse, Time blendTime);

    std::unique_ptr<Ogre::SkeletonInstance> mSkeleton;
    std::vector<std::unique_ptr<MeshAnimationChannel>> mChannels;
    // The channel of the animation played last; null before the first.
    MeshAnimationChannel* mCurrentChannel = nullptr;
    std::vector<ShownPose> mShownPoses;
    Time mAnimationLength = DEFAULT_ANIMATION_LENGTH;
    JobProxy mJobProxy;
    std::vector<std::string> mPlaying;
};

// Calls showChangedBones on every mesh animation component of the main map.
void showChangedBonesOfMainMap();

} // namespace qsf

CAMP_TYPE_NONCOPYABLE(qsf::MeshAnimationComponent)
