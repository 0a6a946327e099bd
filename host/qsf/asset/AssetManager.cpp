#include "qsf/asset/AssetManager.h"

#include <algorithm>

namespace qsf
{

const Asset& AssetManager::addAsset(std::uint64_t globalAssetId, const std::string& localAssetName,
                                    const std::string& filePath)
{
    const std::uint32_t localAssetId = StringHash(localAssetName);
    std::erase_if(mAssets,
                  [localAssetId](const Asset& asset) { return asset.getLocalAssetId() == localAssetId; });
    return mAssets.emplace_back(globalAssetId, localAssetName, filePath);
}

const Asset* AssetManager::getAssetByLocalAssetId(std::uint32_t localAssetId) const
{
    const auto found =
        std::find_if(mAssets.begin(), mAssets.end(),
                     [localAssetId](const Asset& asset) { return asset.getLocalAssetId() == localAssetId; });
    return found != mAssets.end() ? &*found : nullptr;
}

} // namespace qsf
