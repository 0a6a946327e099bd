#pragma once

#include "qsf/asset/Asset.h"

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace qsf
{

class AssetManager;

// Maps count their global ids from 1 and the game's animations take their name's 32-bit hash, so a
// prefab whose id were its hash could take a map's id and pass for that map. Above every hash, and
// far above any map's count, a prefab's id names the prefab alone.
constexpr std::uint64_t prefabGlobalAssetId(std::uint32_t localAssetId)
{
    return (std::uint64_t(1) << 32) + localAssetId;
}

// The asset of a prefab of that name, read from that file, as its package and the prefab
// manager both hold it.
Asset prefabAsset(const std::string& localAssetName, std::string file);

// A prefab asset: the reflected class names of the components an entity made from it
// gets, in order.
struct Prefab
{
    std::string localAssetName;
    std::vector<std::string> componentClassNames;
    // The mod's file it was read from, for messages; empty for a prefab the host made.
    std::string file;
};

// The prefabs of the mounted mods by local asset id. Each one is also an asset of the
// host's asset manager, so proxies of its name find it.
class PrefabManager
{
public:
    explicit PrefabManager(AssetManager& assetManager) : mAssetManager(assetManager) {}
    PrefabManager(const PrefabManager&) = delete;
    PrefabManager& operator=(const PrefabManager&) = delete;

    // Replaces a prefab of the same name.
    void addPrefab(const std::string& localAssetName, std::vector<std::string> componentClassNames,
                   std::string file = {});
    // Forgets the prefab of that name, if any; its asset stays with the asset manager.
    void removePrefab(const std::string& localAssetName);
    // Forgets every prefab; their assets stay with the asset manager.
    void clear()
    {
        mPrefabsByLocalAssetId.clear();
        mPrefabs.clear();
    }
    // Null when no prefab has this local id; of two names of one id, the one added first.
    const Prefab* getPrefabByLocalAssetId(std::uint32_t localAssetId) const;
    // Every prefab, in no particular order.
    const std::unordered_map<std::string, Prefab>& getPrefabs() const { return mPrefabs; }

private:
    AssetManager& mAssetManager;
    // By name; a mod has any number, and each spawn and pool name looks one up.
    std::unordered_map<std::string, Prefab> mPrefabs;
    std::unordered_map<std::uint32_t, const Prefab*> mPrefabsByLocalAssetId;
};

} // namespace qsf
