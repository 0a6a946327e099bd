#pragma once

#include "qsf/asset/AssetProxy.h"
#include "qsf/base/StringHash.h"
#include "qsf/component/Component.h"
#include "qsf/job/JobProxy.h"
#include "qsf/renderer/animation/MeshAnimationChannel.h"
#include "qsf/time/Time.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace qsf
{

// The animations an entity's mesh plays. The stand-in has no meshes: every animation played
// lasts the component's animation length, moved on by em5::Jobs::SIMULATION_LOGIC. Maps set
// animations that play on as the blank-separated text of the property "PlayingAnimations".
// An animation played that finishes is shown as "[ANIMATION] end <name> on entity <id>".
class MeshAnimationComponent : public Component
{
public:
    static constexpr std::uint32_t COMPONENT_ID = StringHash("qsf::MeshAnimationComponent");
    static constexpr Time DEFAULT_ANIMATION_LENGTH = Time::fromMilliseconds(1000);

    explicit MeshAnimationComponent(Prototype* prototype);

    // The channel stays valid while the component lives.
    MeshAnimationChannel* playAnimation(const std::string& animation, bool loop);
    // Every animation played, in order.
    const std::vector<std::unique_ptr<MeshAnimationChannel>>& getChannels() const { return mChannels; }

    void setAnimationLength(Time length) { mAnimationLength = length; }

    // The animation played last while it has not finished; empty otherwise.
    std::string getCurrentAnimation() const;

    // Set by the map, or played and not yet finished.
    bool isAnimationPlaying(const AssetProxy& animation) const;
    std::string getPlayingAnimationsText() const;
    void setPlayingAnimationsText(const std::string& text);

    CAMP_RTTI()

private:
    std::vector<std::unique_ptr<MeshAnimationChannel>> mChannels;
    Time mAnimationLength = DEFAULT_ANIMATION_LENGTH;
    JobProxy mJobProxy;
    std::vector<std::string> mPlaying;
};

} // namespace qsf

CAMP_TYPE_NONCOPYABLE(qsf::MeshAnimationComponent)
