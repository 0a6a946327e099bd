/*
 * Keeps each text store's byte count split by fill share and mirrors every change into the update
 * budget's fill totals, so the budget's kept-text figure moves together with the stores.
 */
#include "scenario/runtime/KeptText.h"

#include "scenario/runtime/UpdateBudget.h"

#include <algorithm>

namespace script
{

namespace
{
void chargeAll(const std::array<std::size_t, FillLimit::SHARES>& bytes)
{
    // Charges a whole per-share count again, as a copy does for the bytes it duplicates.
    for (std::size_t share = 0; share < bytes.size(); ++share)
    {
        UpdateBudget::get().fill().keepText(static_cast<FillShare>(share), bytes[share]);
    }
}
} // namespace

KeptText::KeptText(const KeptText& other) : mBytes(other.mBytes)
{
    chargeAll(mBytes);
}

KeptText& KeptText::operator=(const KeptText& other)
{
    if (this != &other)
    {
        releaseAll();
        mBytes = other.mBytes;
        chargeAll(mBytes);
    }
    return *this;
}

KeptText& KeptText::operator=(KeptText&& other) noexcept
{
    if (this != &other)
    {
        releaseAll();
        mBytes = other.mBytes;
        // The moved-from object keeps no count, so its destructor releases nothing a second time.
        other.mBytes = {};
    }
    return *this;
}

void KeptText::keep(std::size_t bytes)
{
    // The share is read at the time of keeping, and the bytes are recorded under it so a later
    // release returns them to the same share.
    const FillShare share = UpdateBudget::get().share();
    mBytes[static_cast<std::size_t>(share)] += bytes;
    UpdateBudget::get().fill().keepText(share, bytes);
}

void KeptText::release(std::size_t bytes)
{
    const FillShare current = UpdateBudget::get().share();
    const FillShare other = current == FillShare::ONE_PEER ? FillShare::BOTH_PEERS : FillShare::ONE_PEER;
    for (const FillShare share : {current, other})
    {
        std::size_t& held = mBytes[static_cast<std::size_t>(share)];
        // Taking at most what a share holds keeps its unsigned count from wrapping; releasing 10
        // with 4 under the current share and 20 under the other takes 4, then 6.
        const std::size_t released = std::min(bytes, held);
        held -= released;
        bytes -= released;
        UpdateBudget::get().fill().releaseText(share, released);
    }
}

void KeptText::releaseAll()
{
    for (std::size_t share = 0; share < mBytes.size(); ++share)
    {
        UpdateBudget::get().fill().releaseText(static_cast<FillShare>(share), mBytes[share]);
    }
    mBytes = {};
}

} // namespace script
