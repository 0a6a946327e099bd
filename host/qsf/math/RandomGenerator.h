#pragma once

#include <cstdint>
#include <deque>
#include <random>
#include <utility>
#include <vector>

namespace qsf
{

// The host's source of random numbers, owned by the host object. Seeded with a fixed
// value so runs repeat; a test can queue the values it wants returned next.
class RandomGenerator
{
public:
    static constexpr std::uint32_t DEFAULT_SEED = 5489u;

    void seed(std::uint32_t seed) { mEngine.seed(seed); }
    // Returned, in order, before the engine is asked again; each is clamped into the
    // range of the call that takes it.
    void queueInts(const std::vector<int>& values)
    {
        mQueuedInts.insert(mQueuedInts.end(), values.begin(), values.end());
    }
    std::size_t getQueuedIntCount() const { return mQueuedInts.size(); }
    // As queueInts, for getRandomFloat.
    void queueFloats(const std::vector<float>& values)
    {
        mQueuedFloats.insert(mQueuedFloats.end(), values.begin(), values.end());
    }

    // Inclusive range; answers min when max is below min.
    int getRandomInt(int min, int max);

    // (min, max) of every getRandomInt call, in order.
    const std::vector<std::pair<int, int>>& getIntRequests() const { return mIntRequests; }

    // Between min and max as given, in either order; answers min when they are equal
    // or not both finite.
    float getRandomFloat(float min, float max);
    const std::vector<std::pair<float, float>>& getFloatRequests() const { return mFloatRequests; }

private:
    std::mt19937 mEngine{DEFAULT_SEED};
    std::deque<int> mQueuedInts;
    std::vector<std::pair<int, int>> mIntRequests;
    std::deque<float> mQueuedFloats;
    std::vector<std::pair<float, float>> mFloatRequests;
};

} // namespace qsf
