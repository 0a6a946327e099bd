#include "em5/spawn/SpawnPoolManager.h"

#include "qsf/math/Random.h"

namespace em5
{

std::string SpawnPoolManager::getRandomNameFromSpawnPool(std::uint32_t poolId,
                                                         const SpawnPoolInstanceData* instanceData) const
{
    (void)instanceData;
    const auto found = mPools.find(poolId);
    if (found == mPools.end() || found->second.empty())
    {
        return {};
    }
    const std::vector<std::string>& names = found->second;
    mLastDrawnName =
        names[static_cast<std::size_t>(qsf::Random::getRandomInt(0, static_cast<int>(names.size()) - 1))];
    return mLastDrawnName;
}

} // namespace em5
