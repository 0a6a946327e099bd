#include "qsf/asset/AssetPackage.h"

#include "qsf/Qsf.h"
#include "shown/ShownEvents.h"

#include <algorithm>

namespace qsf
{

bool AssetPackage::holdsAsset(std::uint64_t globalAssetId) const
{
    return std::any_of(mAssets.begin(), mAssets.end(),
                       [globalAssetId](const Asset& asset)
                       { return asset.getGlobalAssetId() == globalAssetId; });
}

bool AssetPackage::mount()
{
    if (Qsf::instance() == nullptr)
    {
        return false;
    }
    if (!mMounted)
    {
        mountQuietly();
        host::show("PROJECT",
                   "package " + mName + ": mounted with " + std::to_string(mAssets.size()) + " assets");
    }
    return true;
}

void AssetPackage::mountQuietly()
{
    if (Qsf* host = Qsf::instance(); host != nullptr)
    {
        for (const Asset& asset : mAssets)
        {
            host->getAssetManager().addAsset(asset.getGlobalAssetId(), asset.getLocalAssetName(),
                                             asset.getFilePath());
        }
        mMounted = true;
    }
}

void AssetPackage::unmountAssetByGlobalAssetId(std::uint64_t globalAssetId)
{
    Qsf* host = Qsf::instance();
    if (host != nullptr && host->getAssetManager().removeAssetByGlobalAssetId(globalAssetId))
    {
        host::show("PROJECT", "package " + mName + ": asset " + std::to_string(globalAssetId) + " unmounted");
    }
}

} // namespace qsf
