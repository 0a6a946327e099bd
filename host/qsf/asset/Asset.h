#pragma once

#include "qsf/base/StringHash.h"

#include <cstdint>
#include <string>
#include <utility>

namespace qsf
{

// One asset the host knows: its global id, its local name (whose hash is its local
// id) and the file that holds it.
class Asset
{
public:
    static constexpr std::uint64_t UNINITIALIZED_GLOBAL_ASSET_ID = ~std::uint64_t(0);

    Asset(std::uint64_t globalAssetId, std::string localAssetName, std::string filePath)
        : mGlobalAssetId(globalAssetId), mLocalAssetId(StringHash(localAssetName)),
          mLocalAssetName(std::move(localAssetName)), mFilePath(std::move(filePath))
    {
    }

    std::uint64_t getGlobalAssetId() const { return mGlobalAssetId; }
    std::uint32_t getLocalAssetId() const { return mLocalAssetId; }
    const std::string& getLocalAssetName() const { return mLocalAssetName; }
    const std::string& getFilePath() const { return mFilePath; }

private:
    std::uint64_t mGlobalAssetId;
    std::uint32_t mLocalAssetId;
    std::string mLocalAssetName;
    std::string mFilePath;
};

} // namespace qsf
