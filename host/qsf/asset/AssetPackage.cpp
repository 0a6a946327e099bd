#include "qsf/asset/AssetPackage.h"

#include "qsf/Qsf.h"
#include "qsf/asset/AssetNameClash.h"
#include "qsf/asset/PrefabManager.h"
#include "qsf/log/HostWarning.h"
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

namespace
{

// A name that a mounted mod's map or prefab holds goes to the package's asset, as a later mod's
// file takes it at mount, and a warning of that form says so; a mod's package has its name.
void passOverHeldNames(Qsf& host, const std::vector<Asset>& assets, const std::string& mod)
{
    for (const Asset& asset : assets)
    {
        const Asset* held = host.getAssetManager().getAssetByLocalAssetId(asset.getLocalAssetId());
        if (held == nullptr || held->getGlobalAssetId() == asset.getGlobalAssetId() ||
            held->getType() == AssetType::ANIMATION)
        {
            continue;
        }
        logHostWarning(
            passedOverForLaterMod({held->getType(), held->getFilePath(), held->getLocalAssetName()},
                                  {asset.getType(), asset.getFilePath(), asset.getLocalAssetName()}, mod));
        if (held->getType() == AssetType::PREFAB)
        {
            host.getPrefabManager().removePrefab(held->getLocalAssetName());
        }
    }
}

} // namespace

bool AssetPackage::mount()
{
    Qsf* host = Qsf::instance();
    if (host == nullptr)
    {
        return false;
    }
    if (!mMounted)
    {
        passOverHeldNames(*host, mAssets, mName);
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
            host->getAssetManager().addAsset(asset);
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
