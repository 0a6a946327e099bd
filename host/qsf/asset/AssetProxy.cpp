/*
 * Resolves a proxy to the host's asset anew at each call, by global id when one was set and by
 * local id otherwise. From that asset it finds the registered package holding its global id.
 */
#include "qsf/asset/AssetProxy.h"

#include "qsf/Qsf.h"
#include "qsf/asset/AssetManager.h"
#include "qsf/base/StringHash.h"

#include <utility>

namespace qsf
{

AssetProxy::AssetProxy(std::string localAssetName)
    : mLocalAssetName(std::move(localAssetName)), mLocalAssetId(StringHash(mLocalAssetName)),
      mNamesAsset(!mLocalAssetName.empty())
{
}

// The id constructor always names an asset, id 0 included.
AssetProxy::AssetProxy(std::uint32_t localAssetId) : mLocalAssetId(localAssetId), mNamesAsset(true) {}

AssetProxy AssetProxy::byGlobalAssetId(std::uint64_t globalAssetId)
{
    AssetProxy proxy;
    proxy.mGlobalAssetId = globalAssetId;
    proxy.mNamesAsset = true;
    return proxy;
}

const Asset* AssetProxy::getAsset() const
{
    Qsf* host = Qsf::instance();
    if (!mNamesAsset || host == nullptr)
    {
        return nullptr;
    }
    // The global id takes precedence; only byGlobalAssetId sets it, and that proxy's local id
    // stays 0.
    if (mGlobalAssetId != Asset::UNINITIALIZED_GLOBAL_ASSET_ID)
    {
        return host->getAssetManager().getAssetByGlobalAssetId(mGlobalAssetId);
    }
    return host->getAssetManager().getAssetByLocalAssetId(mLocalAssetId);
}

AssetPackage* AssetProxy::getAssetPackage() const
{
    const Asset* asset = getAsset();
    Qsf* host = Qsf::instance();
    return asset != nullptr && host != nullptr
               ? host->getAssetSystem().getProjectManager().findAssetPackage(asset->getGlobalAssetId())
               : nullptr;
}

} // namespace qsf
