/*
 * Runs a timed fade of an entity's opacity. init resets the state, shows the start and registers a
 * per-tick SIMULATION_LOGIC job. Each tick, advance adds the passed time and sets the opacity from
 * the elapsed share. When time runs out, finish pins the opacity, drops the job, and leaves the
 * entity shown, hidden or destroyed.
 */
#include "em5/component/FadeEffectComponent.h"

#include "em5/job/Jobs.h"
#include "qsf/Qsf.h"
#include "qsf/map/Entity.h"
#include "shown/ShownEvents.h"

#include <sstream>
#include <string>

namespace em5
{

namespace
{
void showFade(std::uint64_t entityId, const std::string& what)
{
    host::show("FADE", "entity " + std::to_string(entityId) + ": " + what);
}
} // namespace

void FadeEffectComponent::init(bool fadeIn, qsf::Time fadeTime, bool deleteOwner)
{
    mFadeIn = fadeIn;
    mDeleteOwner = deleteOwner;
    mFadeTime = fadeTime;
    mElapsed = qsf::Time::ZERO;
    mOpacity = fadeIn ? 0.0f : 1.0f;
    std::ostringstream what;
    what << (fadeIn ? "fade in" : "fade out") << " over " << fadeTime.getSeconds() << " s";
    showFade(getEntityId(), what.str());
    if (fadeIn)
    {
        // The entity is unhidden at once so the rising opacity can be seen.
        static_cast<qsf::Entity*>(getPrototype())->setHidden(false);
    }
    // The job calls back into this component each tick until finish unregisters it.
    mJobProxy.registerAt(Jobs::SIMULATION_LOGIC,
                         [this](const qsf::JobArguments& arguments) { advance(arguments.getTimePassed()); });
}

void FadeEffectComponent::advance(qsf::Time timePassed)
{
    mElapsed += timePassed;
    if (mElapsed < mFadeTime)
    {
        // For example, 0.5 s of a 2 s fade gives a share of 0.25: opacity 0.25 fading in, 0.75
        // fading out.
        const auto share = static_cast<float>(mElapsed.getSeconds() / mFadeTime.getSeconds());
        mOpacity = mFadeIn ? share : 1.0f - share;
        return;
    }
    // Reaching or passing the fade time ends the fade in that same tick; a zero fade time finishes
    // on the first tick.
    finish();
}

void FadeEffectComponent::finish()
{
    mOpacity = mFadeIn ? 1.0f : 0.0f;
    mJobProxy.unregister();
    const std::uint64_t entityId = getEntityId();
    if (mFadeIn)
    {
        showFade(entityId, "faded in");
        return;
    }
    if (!mDeleteOwner)
    {
        showFade(entityId, "faded out");
        static_cast<qsf::Entity*>(getPrototype())->setHidden(true);
        return;
    }
    showFade(entityId, "faded out, destroyed");
    // Destroys this component too: nothing of it is touched afterwards.
    if (qsf::Qsf* host = qsf::Qsf::instance();
        host != nullptr && host->getMainMap().getEntityById(entityId) == getPrototype())
    {
        host->getMainMap().destroyEntityById(entityId);
    }
}

} // namespace em5
