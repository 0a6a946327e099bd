#pragma once

#include "qsf/asset/Asset.h"

#include <cstdint>
#include <string>

namespace qsf
{

class Asset;
class AssetPackage;

// Names an asset by its local asset name ("em5/prefab/vehicle/fire_truck") or by its
// local asset id (the string hash of that name); an empty proxy names none.
class AssetProxy
{
public:
    AssetProxy() = default;
    explicit AssetProxy(std::string localAssetName);
    explicit AssetProxy(std::uint32_t localAssetId);
    // Names the asset of that global asset id.
    static AssetProxy byGlobalAssetId(std::uint64_t globalAssetId);

    // Empty when the proxy was made from an id.
    const std::string& getLocalAssetName() const { return mLocalAssetName; }
    std::uint32_t getLocalAssetId() const { return mLocalAssetId; }

    // The host's asset of that local id; null when the host has none (or no host exists).
    const Asset* getAsset() const;
    // The package of a registered project that holds the asset; null when none does.
    AssetPackage* getAssetPackage() const;

private:
    std::string mLocalAssetName;
    std::uint32_t mLocalAssetId = 0;
    bool mNamesAsset = false;
    std::uint64_t mGlobalAssetId = Asset::UNINITIALIZED_GLOBAL_ASSET_ID;
};

} // namespace qsf
