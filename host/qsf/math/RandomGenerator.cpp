/*
 * Draws from the seeded engine unless a test queued values, which are taken first and clamped into
 * the call's range. Each call is logged when records are kept.
 */
#include "qsf/math/RandomGenerator.h"

#include "shown/KeptRecords.h"

#include <algorithm>
#include <cmath>

namespace qsf
{

int RandomGenerator::getRandomInt(int min, int max)
{
    // Logged before any check, so invalid ranges also appear in the record.
    if (host::recordsKept())
    {
        mIntRequests.emplace_back(min, max);
    }
    if (max < min)
    {
        return min;
    }
    if (!mQueuedInts.empty())
    {
        const int queued = mQueuedInts.front();
        mQueuedInts.pop_front();
        // For example, a queued 10 taken by getRandomInt(1, 6) gives 6.
        return std::clamp(queued, min, max);
    }
    return std::uniform_int_distribution<int>(min, max)(mEngine);
}

float RandomGenerator::getRandomFloat(float min, float max)
{
    if (host::recordsKept())
    {
        mFloatRequests.emplace_back(min, max);
    }
    const float low = std::fmin(min, max);
    const float high = std::fmax(min, max);
    if (!mQueuedFloats.empty())
    {
        const float queued = mQueuedFloats.front();
        mQueuedFloats.pop_front();
        // A queued value is used up even when the range is not finite and min is answered.
        return std::isfinite(low) && std::isfinite(high) ? std::clamp(queued, low, high) : min;
    }
    // uniform_real_distribution needs low < high and finite bounds, so equal, NaN or infinite
    // bounds answer min.
    if (!(low < high) || !std::isfinite(low) || !std::isfinite(high))
    {
        return min;
    }
    return std::uniform_real_distribution<float>(low, high)(mEngine);
}

} // namespace qsf
