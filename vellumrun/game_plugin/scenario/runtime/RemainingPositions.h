#pragma once

#include <cstddef>
#include <vector>

namespace script
{

// The positions 0 .. count - 1 of a list from which drawn positions leave while the
// others keep their order, as when each drawn entry is erased from a copy of the list,
// but without moving every later entry on each draw: finding and taking the k-th
// remaining position costs log(count) steps.
class RemainingPositions
{
public:
    explicit RemainingPositions(std::size_t count);

    std::size_t size() const { return mRemaining; }
    // Takes the position that stands at `rank` (from 0, below size()) among those left.
    std::size_t take(std::size_t rank);

private:
    // A Fenwick tree over the positions, 1 where a position is left: mCounts[i] (from 1)
    // counts the positions left in (i - lowest set bit of i, i].
    std::vector<std::size_t> mCounts;
    std::size_t mRemaining;
    std::size_t mHighestStep = 1;
};

} // namespace script
