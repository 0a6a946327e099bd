#include "qsf/asset/AssetPackage.h"

#include "qsf/Qsf.h"
#include "qsf/asset/AssetNameClash.h"
#include "qsf/log/HostWarning.h"
#include "shown/ShownEvents.h"

#include <algorithm>

namespace qsf
{

void AssetPackage::addPrefab(Prefab prefab)
{
    mAssets.push_back(prefabAsset(prefab.localAssetName, prefab.file));
    mPrefabs.push_back(std::move(prefab));
}

bool AssetPackage::holdsAsset(std::uint64_t globalAssetId) const
{
    return std::any_of(mAssets.begin(), mAssets.end(),
                       [globalAssetId](const Asset& asset)
                       { return asset.getGlobalAssetId() == globalAssetId; });
}

namespace
{

// A name that a mounted mod's map or prefab holds goes to the package's asset, as a later mod's
// file takes it at mount, and a warning of that form says so; a mod's package has its name. The
// package is mounted once, so what holds a name is another mod's, a prefab of the same global id too.
void passOverHeldNames(Qsf& host, const std::vector<Asset>& assets, const std::string& mod)
{
    for (const Asset& asset : assets)
    {
        const Asset* held = host.getAssetManager().getAssetByLocalAssetId(asset.getLocalAssetId());
        if (held == nullptr || held->getType() == AssetType::ANIMATION)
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
        if (mPrefabReader)
        {
            mPrefabReader(*this);
        }
        passOverHeldNames(*host, mAssets, mName);
        mountQuietly();
        host::show("PROJECT",
                   "package " + mName + ": mounted with " + std::to_string(mAssets.size()) + " assets");
    }
    return true;
}

void AssetPackage::mountQuietly()
{
    Qsf* host = Qsf::instance();
    if (host == nullptr)
    {
        return;
    }
    for (const Asset& asset : mAssets)
    {
        if (asset.getType() != AssetType::PREFAB)
        {
            host->getAssetManager().addAsset(asset);
        }
    }
    // The prefab manager makes each prefab's asset.
    for (const Prefab& prefab : mPrefabs)
    {
        host->getPrefabManager().addPrefab(prefab.localAssetName, prefab.componentClassNames, prefab.file);
    }
    mMounted = true;
}

void AssetPackage::unmountAssetByGlobalAssetId(std::uint64_t globalAssetId)
{
    Qsf* host = Qsf::instance();
    const Asset* asset =
        host != nullptr ? host->getAssetManager().getAssetByGlobalAssetId(globalAssetId) : nullptr;
    if (asset == nullptr)
    {
        return;
    }
    if (asset->getType() != AssetType::MAP)
    {
        logHostWarning("UnmountAsset " + std::to_string(globalAssetId) + ": the " +
                       assetTypeName(asset->getType()) + " " + asset->getLocalAssetName() +
                       " cannot be unmounted, only a map can");
        return;
    }
    host->getAssetManager().removeAssetByGlobalAssetId(globalAssetId);
    host::show("PROJECT", "package " + mName + ": asset " + std::to_string(globalAssetId) + " unmounted");
}

} // namespace qsf
