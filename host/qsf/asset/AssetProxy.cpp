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

AssetProxy::AssetProxy(std::uint32_t localAssetId) : mLocalAssetId(localAssetId), mNamesAsset(true) {}

const Asset* AssetProxy::getAsset() const
{
    Qsf* host = Qsf::instance();
    if (!mNamesAsset || host == nullptr)
    {
        return nullptr;
    }
    return host->getAssetManager().getAssetByLocalAssetId(mLocalAssetId);
}

} // namespace qsf
