#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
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

// Up to `count` entries of `source` drawn one after the other, none twice: each draw takes the
// entry at the rank `rankAmong(n)` (below n) among the n entries not drawn yet, in their order.
template <typename RankAmong>
std::vector<std::uint64_t> drawWithoutRepeats(const std::vector<std::uint64_t>& source, std::size_t count,
                                              RankAmong&& rankAmong)
{
    RemainingPositions left(source.size());
    std::vector<std::uint64_t> drawn;
    drawn.reserve(std::min(count, source.size()));
    while (drawn.size() < count && left.size() > 0)
    {
        drawn.push_back(source[left.take(rankAmong(left.size()))]);
    }
    return drawn;
}

} // namespace script
