#pragma once

#include "scenario/runtime/FillLimit.h"

#include <array>
#include <cstddef>

namespace script
{

// Bytes of text the scripts keep in one place, counted in what they hold (FillLimit) while they
// are kept. What is kept is charged to the share current when it was kept (UpdateBudget::share())
// and given back to that same share when it is released, replaced, or this goes. A copy keeps the
// same text again and counts it again; a move hands the count over.
class KeptText
{
public:
    constexpr KeptText() = default;
    ~KeptText() { releaseAll(); }
    KeptText(const KeptText& other);
    KeptText(KeptText&& other) noexcept : mBytes(other.mBytes) { other.mBytes = {}; }
    KeptText& operator=(const KeptText& other);
    KeptText& operator=(KeptText&& other) noexcept;

    // `bytes` more are kept, for the current share.
    void keep(std::size_t bytes);
    // `bytes` of what is kept went: from the current share's first, then from the other's.
    void release(std::size_t bytes);
    void releaseAll();
    // `added` more are kept in place of `replaced` of what was.
    void change(std::size_t added, std::size_t replaced)
    {
        release(replaced);
        keep(added);
    }
    // All that was kept goes, and `bytes` are kept in its place.
    void replace(std::size_t bytes)
    {
        releaseAll();
        keep(bytes);
    }

    std::size_t bytes() const { return mBytes[0] + mBytes[1]; }
    std::size_t bytes(FillShare share) const { return mBytes[static_cast<std::size_t>(share)]; }

private:
    std::array<std::size_t, FillLimit::SHARES> mBytes{};
};

} // namespace script
