#include "scenario/runtime/RemainingPositions.h"

namespace script
{

RemainingPositions::RemainingPositions(std::size_t count) : mCounts(count + 1), mRemaining(count)
{
    // Every position is left: each node counts the whole range it covers.
    for (std::size_t node = 1; node <= count; ++node)
    {
        mCounts[node] = node & (~node + 1);
    }
    while (mHighestStep * 2 <= count)
    {
        mHighestStep *= 2;
    }
}

std::size_t RemainingPositions::take(std::size_t rank)
{
    // Descends to the last node whose prefix holds no more than `rank` positions left;
    // the next node is then the one at that rank.
    std::size_t node = 0;
    std::size_t before = rank;
    for (std::size_t step = mHighestStep; step > 0; step /= 2)
    {
        const std::size_t next = node + step;
        if (next < mCounts.size() && mCounts[next] <= before)
        {
            node = next;
            before -= mCounts[next];
        }
    }
    const std::size_t position = node; // the node after, counted from 1
    for (std::size_t update = position + 1; update < mCounts.size(); update += update & (~update + 1))
    {
        --mCounts[update];
    }
    --mRemaining;
    return position;
}

} // namespace script
