/*
 * Holds prefabs by name in one map, with a second index from local id to the entry, and registers
 * each prefab's asset with the asset manager when it is added. The id index keeps pointers into
 * the name map, which stay valid across rehashing because unordered_map nodes do not move.
 */
#include "qsf/asset/PrefabManager.h"

#include "qsf/asset/AssetManager.h"
#include "qsf/base/StringHash.h"

#include <utility>

namespace qsf
{

Asset prefabAsset(const std::string& localAssetName, std::string file)
{
    // The global id is set above 2^32, so a local id of 5 gives 4294967301.
    return Asset(prefabGlobalAssetId(StringHash(localAssetName)), localAssetName, std::move(file),
                 AssetType::PREFAB);
}

void PrefabManager::addPrefab(const std::string& localAssetName, std::vector<std::string> componentClassNames,
                              std::string file)
{
    const std::uint32_t localAssetId = StringHash(localAssetName);
    mAssetManager.addAsset(prefabAsset(localAssetName, file));
    // try_emplace leaves an existing entry in place, so re-adding a name overwrites its classes
    // and file but keeps the pointer the id index holds.
    const auto [prefab, added] = mPrefabs.try_emplace(localAssetName, Prefab{localAssetName, {}, {}});
    prefab->second.componentClassNames = std::move(componentClassNames);
    prefab->second.file = std::move(file);
    // Only a newly added name enters the id index, and emplace does not replace an entry, so of
    // two names of one hash the first one added keeps the id.
    if (added)
    {
        mPrefabsByLocalAssetId.emplace(localAssetId, &prefab->second);
    }
}

void PrefabManager::removePrefab(const std::string& localAssetName)
{
    const auto found = mPrefabs.find(localAssetName);
    if (found == mPrefabs.end())
    {
        return;
    }
    // Another name of the same id may be the one found by it.
    if (const auto byId = mPrefabsByLocalAssetId.find(StringHash(localAssetName));
        byId != mPrefabsByLocalAssetId.end() && byId->second == &found->second)
    {
        // The id entry is dropped before the prefab is erased, so the index never points at a
        // freed entry.
        mPrefabsByLocalAssetId.erase(byId);
    }
    mPrefabs.erase(found);
}

const Prefab* PrefabManager::getPrefabByLocalAssetId(std::uint32_t localAssetId) const
{
    const auto found = mPrefabsByLocalAssetId.find(localAssetId);
    return found != mPrefabsByLocalAssetId.end() ? found->second : nullptr;
}

} // namespace qsf
