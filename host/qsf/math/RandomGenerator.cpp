#include "qsf/math/RandomGenerator.h"

#include <algorithm>

namespace qsf
{

int RandomGenerator::getRandomInt(int min, int max)
{
    mIntRequests.emplace_back(min, max);
    if (max < min)
    {
        return min;
    }
    if (!mQueuedInts.empty())
    {
        const int queued = mQueuedInts.front();
        mQueuedInts.pop_front();
        return std::clamp(queued, min, max);
    }
    return std::uniform_int_distribution<int>(min, max)(mEngine);
}

} // namespace qsf
