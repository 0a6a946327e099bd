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
    for (Made& made : mMade)
    {
        made.ids.clear();
    }
}

void FillLimit::startUpdate()
{
    for (Made& made : mMade)
    {
        made.prunedThisUpdate = false;
    }
}

bool FillLimit::mayMakeEntity(FillShare share)
{
    Made& held = made(share);
    if (held.ids.size() >= MAX_LIVE_ENTITIES && !held.prunedThisUpdate)
    {
        held.prunedThisUpdate = true;
        dropGone(held);
    }
    return held.ids.size() < MAX_LIVE_ENTITIES;
}

void FillLimit::remadeEntity(std::uint64_t before, std::uint64_t after)
{
    for (Made& made : mMade)
    {
        std::replace(made.ids.begin(), made.ids.end(), before, after);
    }
}

void FillLimit::dropGone(Made& made) const
{
    const StillThere stillThere = mStillThere != nullptr ? mStillThere : &onMainMap;
    std::erase_if(made.ids, [stillThere](std::uint64_t id) { return !stillThere(id); });
    // An id the map handed out again after its entity went is one entity.
    std::sort(made.ids.begin(), made.ids.end());
    made.ids.erase(std::unique(made.ids.begin(), made.ids.end()), made.ids.end());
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
