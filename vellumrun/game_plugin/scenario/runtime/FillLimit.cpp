#include "scenario/runtime/FillLimit.h"

#include "scenario/runtime/MainMapEntity.h"
#include "scenario/runtime/UpdateBudget.h"

#include <algorithm>

namespace script
{

namespace
{
bool onMainMap(std::uint64_t id)
{
    return findMainMapEntity(id) != nullptr;
}
} // namespace

void FillLimit::startGame()
{
    // Whether this update pruned needs no reset: an update makes fewer entities than the most held.
    static_assert(UpdateBudget::MAX_ENTITIES < MAX_LIVE_ENTITIES);
    mMade.clear();
}

bool FillLimit::mayMakeEntity()
{
    if (mMade.size() >= MAX_LIVE_ENTITIES && !mPrunedThisUpdate)
    {
        mPrunedThisUpdate = true;
        dropGone();
    }
    return mMade.size() < MAX_LIVE_ENTITIES;
}

void FillLimit::dropGone()
{
    const StillThere stillThere = mStillThere != nullptr ? mStillThere : &onMainMap;
    std::erase_if(mMade, [stillThere](std::uint64_t id) { return !stillThere(id); });
    // An id the map handed out again after its entity went is one entity.
    std::sort(mMade.begin(), mMade.end());
    mMade.erase(std::unique(mMade.begin(), mMade.end()), mMade.end());
}

bool FillLimit::mayKeepText(FillShare share, std::size_t bytes, std::size_t replaced) const
{
    // A write that keeps no more than it replaces is always allowed.
    if (bytes <= replaced)
    {
        return true;
    }
    const std::size_t held = mKeptText[index(share)];
    const std::size_t kept = held - std::min(replaced, held);
    return bytes <= MAX_KEPT_TEXT_BYTES - std::min(kept, MAX_KEPT_TEXT_BYTES);
}

} // namespace script
