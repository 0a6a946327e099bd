#pragma once

#include "qsf/asset/Asset.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace qsf
{

// The registry of the assets of the mounted mods, by local asset id.
class AssetManager
{
public:
    // Replaces an asset of the same local id, as two names of one hash are one asset to it.
    const Asset& addAsset(const Asset& asset);
    // Null when no asset has this local id.
    const Asset* getAssetByLocalAssetId(std::uint32_t localAssetId) const;
    // Null when no asset has this global id.
    const Asset* getAssetByGlobalAssetId(std::uint64_t globalAssetId) const;
    // False when no asset has this global id.
    bool removeAssetByGlobalAssetId(std::uint64_t globalAssetId);
    // In registration order.
    const std::vector<Asset>& getAssets() const { return mAssets; }
    void clear() { mAssets.clear(); }

private:
    std::vector<Asset> mAssets;
};

} // namespace qsf
