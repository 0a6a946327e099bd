#include "qsf/asset/PrefabManager.h"

#include "qsf/asset/AssetManager.h"
#include "qsf/base/StringHash.h"

#include <utility>

namespace qsf
{

void PrefabManager::addPrefab(const std::string& localAssetName, std::vector<std::string> componentClassNames)
{
    // A prefab's global id is its local id: the stand-in mounts every prefab once.
    mAssetManager.addAsset(StringHash(localAssetName), localAssetName, "");
    for (Prefab& prefab : mPrefabs)
    {
        if (prefab.localAssetName == localAssetName)
        {
            prefab.componentClassNames = std::move(componentClassNames);
            return;
        }
    }
    mPrefabs.push_back(Prefab{localAssetName, std::move(componentClassNames)});
}

const Prefab* PrefabManager::getPrefabByLocalAssetId(std::uint32_t localAssetId) const
{
    for (const Prefab& prefab : mPrefabs)
    {
        if (StringHash(prefab.localAssetName) == localAssetId)
        {
            return &prefab;
        }
    }
    return nullptr;
}

} // namespace qsf
