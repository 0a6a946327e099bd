#include "scenario/runtime/RemainingPositions.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <numeric>
#include <vector>

namespace
{

// Every draw must take the position that erasing the drawn entry from a copy of the
// list would have left at that rank, down to the last one, for sizes around the
// tree's powers of two.
TEST(RemainingPositionsTest, TakesWhatErasingFromACopyWouldTake)
{
    std::uint32_t state = 12345;
    const auto nextRandom = [&state]
    {
        state = state * 1103515245u + 12345u;
        return static_cast<std::size_t>(state >> 16);
    };
    for (const std::size_t count : {1u, 2u, 3u, 7u, 8u, 9u, 16u, 17u, 100u})
    {
        std::vector<std::size_t> copy(count);
        std::iota(copy.begin(), copy.end(), std::size_t{0});
        script::RemainingPositions left(count);
        while (!copy.empty())
        {
            ASSERT_EQ(left.size(), copy.size());
            const std::size_t rank = nextRandom() % copy.size();
            ASSERT_EQ(left.take(rank), copy[rank]) << count;
            copy.erase(copy.begin() + static_cast<std::ptrdiff_t>(rank));
        }
        EXPECT_EQ(left.size(), 0u);
    }
}

} // namespace
