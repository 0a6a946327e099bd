/*
 * Records, by name hash, which mod's file holds each map or prefab name, refusing a repeat within
 * one mod and letting a later mod take the name from an earlier one.
 */
#include "em5/mod/ModAssetNames.h"

#include "qsf/asset/PrefabManager.h"
#include "qsf/base/StringHash.h"
#include "qsf/log/HostWarning.h"

namespace em5
{

bool ModAssetNames::take(const std::string& mod, qsf::AssetType type, const std::string& name,
                         const std::filesystem::path& file, std::string& error)
{
    const qsf::AssetNameHolder taker{type, file.string(), name};
    // try_emplace keeps an existing holder, so `first` tells whether the hash was still free.
    const auto [holder, first] = mHolders.try_emplace(qsf::StringHash(name), Holder{mod, taker});
    if (first)
    {
        return true;
    }
    Holder& earlier = holder->second;
    if (earlier.mod == mod)
    {
        error = qsf::sameNameInOneMod(earlier.file, taker);
        return false;
    }
    qsf::logHostWarning(qsf::passedOverForLaterMod(earlier.file, taker, mod));
    // Only prefabs are removed here; an earlier map is left for the asset manager to replace.
    if (earlier.file.type == qsf::AssetType::PREFAB)
    {
        mPrefabs.removePrefab(earlier.file.name);
    }
    earlier = Holder{mod, taker};
    return true;
}

} // namespace em5
