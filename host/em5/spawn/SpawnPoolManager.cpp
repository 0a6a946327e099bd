/*
 * Keeps spawn pools as shared name lists and draws a random name from them. Copies of a manager
 * share lists, and appending copies a list before changing it.
 */
#include "em5/spawn/SpawnPoolManager.h"

#include "qsf/math/Random.h"

#include <iterator>

namespace em5
{

void SpawnPoolManager::addToSpawnPool(std::uint32_t poolId, std::vector<std::string> prefabNames)
{
    // operator[] creates an empty entry for an unknown id, which is filled just below.
    std::shared_ptr<std::vector<std::string>>& pool = mPools[poolId];
    if (pool == nullptr)
    {
        pool = std::make_shared<std::vector<std::string>>(std::move(prefabNames));
        return;
    }
    // When another manager copy shares this list, it gets a private copy first, so appending
    // leaves the other copies' names as they were.
    if (pool.use_count() > 1)
    {
        pool = std::make_shared<std::vector<std::string>>(*pool);
    }
    // Names are moved in behind the existing ones, keeping their order.
    pool->insert(pool->end(), std::make_move_iterator(prefabNames.begin()),
                 std::make_move_iterator(prefabNames.end()));
}

const std::vector<std::string>& SpawnPoolManager::getSpawnPool(std::uint32_t poolId) const
{
    // Unknown ids return this shared empty vector instead of adding an entry.
    static const std::vector<std::string> none;
    const auto found = mPools.find(poolId);
    return found != mPools.end() ? *found->second : none;
}

std::string SpawnPoolManager::getRandomNameFromSpawnPool(std::uint32_t poolId,
                                                         const SpawnPoolInstanceData* instanceData) const
{
    (void)instanceData;
    const std::vector<std::string>& names = getSpawnPool(poolId);
    // A draw from an empty pool draws nothing, and nothing is made from what was drawn before it.
    mLastDrawnName = names.empty() ? std::string()
                                   : names[static_cast<std::size_t>(
                                         qsf::Random::getRandomInt(0, static_cast<int>(names.size()) - 1))];
    return mLastDrawnName;
}

} // namespace em5
