/*
 * Keeps the registered assets in one vector in registration order and finds them by a linear
 * search on local or global id. Adding first drops every asset of the same local id, so at most
 * one asset per local id is held. Pointers and references handed out stay valid only until the
 * next add, remove or clear, since the vector may move or shift its elements.
 */
#include "qsf/asset/AssetManager.h"

#include <algorithm>

namespace qsf
{

const Asset& AssetManager::addAsset(const Asset& asset)
{
    const std::uint32_t localAssetId = asset.getLocalAssetId();
    // The erase comes before the append so the new asset ends up last; with an asset of local id 7
    // held, adding another of id 7 removes the old one and appends the new.
    std::erase_if(mAssets,
                  [localAssetId](const Asset& held) { return held.getLocalAssetId() == localAssetId; });
    return mAssets.emplace_back(asset);
}

const Asset* AssetManager::getAssetByLocalAssetId(std::uint32_t localAssetId) const
{
    const auto found =
        std::find_if(mAssets.begin(), mAssets.end(),
                     [localAssetId](const Asset& asset) { return asset.getLocalAssetId() == localAssetId; });
    return found != mAssets.end() ? &*found : nullptr;
}

const Asset* AssetManager::getAssetByGlobalAssetId(std::uint64_t globalAssetId) const
{
    const auto found = std::find_if(mAssets.begin(), mAssets.end(),
                                    [globalAssetId](const Asset& asset)
                                    { return asset.getGlobalAssetId() == globalAssetId; });
    return found != mAssets.end() ? &*found : nullptr;
}

bool AssetManager::removeAssetByGlobalAssetId(std::uint64_t globalAssetId)
{
    // erase_if returns how many it removed, and every asset of that global id goes, not just the
    // first.
    return std::erase_if(mAssets, [globalAssetId](const Asset& asset)
                         { return asset.getGlobalAssetId() == globalAssetId; }) > 0;
}

} // namespace qsf
