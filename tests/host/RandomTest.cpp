/*
 * Tests the host's random generator as qsf::Random reaches it: values queued ahead are returned
 * first, clamped into the asked range, every call is recorded with its range, and reseeding
 * repeats the draws.
 */
#include "testing/HostFixture.h"

#include "qsf/math/Random.h"

#include <utility>
#include <vector>

namespace
{

using RandomTest = host::testing::HostFixture;

// Draws count values in order, so a queue is consumed front first.
std::vector<int> draw(int count, int min, int max)
{
    std::vector<int> values;
    for (int i = 0; i < count; ++i)
    {
        values.push_back(qsf::Random::getRandomInt(min, max));
    }
    return values;
}

TEST_F(RandomTest, QueuedValuesComeFirstClampedIntoTheRange)
{
    host().getRandomGenerator().queueInts({2, 9, -4});

    // Queued 2, 9 and -4 in the range 0 to 5 come back as 2, then 9 clamped to 5, then -4 clamped
    // to 0.
    EXPECT_EQ(draw(3, 0, 5), (std::vector<int>{2, 5, 0}));
    EXPECT_EQ(host().getRandomGenerator().getQueuedIntCount(), 0u);
    EXPECT_EQ(host().getRandomGenerator().getIntRequests().size(), 3u);
    EXPECT_EQ(host().getRandomGenerator().getIntRequests().front(), std::make_pair(0, 5));
}

TEST_F(RandomTest, SeededDrawsRepeatAndStayInTheRange)
{
    const std::vector<int> first = draw(50, -3, 3);
    // Reseeding with the default seed repeats the first 50 draws, so each test starts from that
    // seed.
    host().getRandomGenerator().seed(qsf::RandomGenerator::DEFAULT_SEED);
    EXPECT_EQ(draw(50, -3, 3), first);
    for (const int value : first)
    {
        EXPECT_GE(value, -3);
        EXPECT_LE(value, 3);
    }
    EXPECT_EQ(qsf::Random::getRandomInt(4, 4), 4);
    // With min above max the min comes back: 4 for (4, 1).
    EXPECT_EQ(qsf::Random::getRandomInt(4, 1), 4);
}

} // namespace
