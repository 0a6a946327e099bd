#pragma once

#include "qsf/base/StringHash.h"
#include "qsf/component/Component.h"
#include "qsf/job/JobProxy.h"
#include "qsf/time/Time.h"

#include <cstdint>

namespace em5
{

// Fades its entity in or out over simulated time (em5::Jobs::SIMULATION_LOGIC moves it
// on). A fade in shows a hidden entity at once and grows its opacity from 0 to 1; a fade
// out lowers it from 1 to 0 and then hides the entity, or destroys it when asked to.
// Start and end are shown as "[FADE]" lines.
class FadeEffectComponent : public qsf::Component
{
public:
    static constexpr std::uint32_t COMPONENT_ID = qsf::StringHash("em5::FadeEffectComponent");

    using qsf::Component::Component;

    // A new fade replaces one under way.
    void init(bool fadeIn, qsf::Time fadeTime, bool deleteOwner);

    bool isFading() const { return mJobProxy.isValid(); }
    bool isFadingIn() const { return mFadeIn; }
    // 1 for a fully visible entity.
    float getOpacity() const { return mOpacity; }

    CAMP_RTTI()

private:
    void advance(qsf::Time timePassed);
    void finish();

    bool mFadeIn = true;
    bool mDeleteOwner = false;
    qsf::Time mFadeTime;
    qsf::Time mElapsed;
    float mOpacity = 1.0f;
    qsf::JobProxy mJobProxy;
};

} // namespace em5

CAMP_TYPE_NONCOPYABLE(em5::FadeEffectComponent)
