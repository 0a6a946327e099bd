#pragma once

#include "qsf/base/StringHash.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace em5
{

namespace assets
{
// The pool of everyday persons.
inline constexpr qsf::StringHash SPAWNPOOL_DEFAULT_PERSON("SPAWNPOOL_DEFAULT_PERSON");
} // namespace assets

class SpawnPoolInstanceData;

// The game's spawn pools: by pool id, the local asset names of the prefabs that may be
// spawned from it. A game starts with the pools the mounted mods fill (em5::ModSystem);
// a test may replace them. Copies share the pools' names until one of them changes a pool:
// a game that starts does not copy what the mods hold.
class SpawnPoolManager
{
public:
    // Replaces the pool's names.
    void setSpawnPool(std::uint32_t poolId, std::vector<std::string> prefabNames)
    {
        mPools[poolId] = std::make_shared<std::vector<std::string>>(std::move(prefabNames));
    }
    // Adds the names behind the pool's own, as each mod's pool files add theirs.
    void addToSpawnPool(std::uint32_t poolId, std::vector<std::string> prefabNames);

    // The pool's names; empty for an unknown pool.
    const std::vector<std::string>& getSpawnPool(std::uint32_t poolId) const;

    // One of the pool's names, drawn with qsf::Random; empty for an empty or unknown pool.
    // The stand-in keeps no instance data. It remembers the name until the next entity that
    // em5::MapHelper makes, which shows as spawned when it is made from that name.
    std::string getRandomNameFromSpawnPool(std::uint32_t poolId,
                                           const SpawnPoolInstanceData* instanceData = nullptr) const;
    // The name drawn last, given once: what em5::MapHelper makes next spends it.
    std::string takeLastDrawnName() { return std::exchange(mLastDrawnName, std::string()); }
    // A new game makes nothing from a name drawn in the last one.
    void forgetLastDraw() { mLastDrawnName.clear(); }

private:
    std::map<std::uint32_t, std::shared_ptr<std::vector<std::string>>> mPools;
    // The draw is a const operation, as the plug-ins call it.
    mutable std::string mLastDrawnName;
};

} // namespace em5
