#pragma once

#include "qsf/base/StringHash.h"

#include <cstdint>
#include <string>
#include <utility>

namespace qsf
{

// The types of the assets the stand-in knows: the mods' maps and prefabs, and the game's own
// animations, which it knows by name only.
enum class AssetType
{
    MAP,
    PREFAB,
    ANIMATION
};

// One asset the host knows: its global id, its local name (whose hash is its local
// id), the file that holds it and its type.
class Asset
{
public:
    static constexpr std::uint64_t UNINITIALIZED_GLOBAL_ASSET_ID = ~std::uint64_t(0);

    Asset(std::uint64_t globalAssetId, std::string localAssetName, std::string filePath, AssetType type)
        : mGlobalAssetId(globalAssetId), mLocalAssetId(StringHash(localAssetName)),
          mLocalAssetName(std::move(localAssetName)), mFilePath(std::move(filePath)), mType(type)
    {
    }

    std::uint64_t getGlobalAssetId() const { return mGlobalAssetId; }
    std::uint32_t getLocalAssetId() const { return mLocalAssetId; }
    const std::string& getLocalAssetName() const { return mLocalAssetName; }
    const std::string& getFilePath() const { return mFilePath; }
    AssetType getType() const { return mType; }

private:
    std::uint64_t mGlobalAssetId;
    std::uint32_t mLocalAssetId;
    std::string mLocalAssetName;
    std::string mFilePath;
    AssetType mType;
};

} // namespace qsf
