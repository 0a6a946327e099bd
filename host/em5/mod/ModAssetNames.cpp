#include "em5/mod/ModAssetNames.h"

#include "qsf/asset/PrefabManager.h"
#include "qsf/log/HostWarning.h"

#include <string_view>

namespace em5
{

bool ModAssetNames::take(const std::string& mod, const char* kind, const std::string& name,
                         const std::filesystem::path& file, std::string& error)
{
    const auto [holder, first] = mHolders.try_emplace(name, Holder{mod, kind, file});
    if (first)
    {
        return true;
    }
    Holder& earlier = holder->second;
    if (earlier.mod == mod)
    {
        error = std::string(kind) + " " + file.string() + ": " + earlier.kind + " " + earlier.file.string() +
                " has the same \"LocalAssetName\" " + name;
        return false;
    }
    qsf::logHostWarning(std::string(earlier.kind) + " " + earlier.file.string() + " is passed over: " + kind +
                        " " + file.string() + " of the later mod " + mod +
                        " has the same \"LocalAssetName\" " + name);
    if (std::string_view(earlier.kind) == "prefab")
    {
        mPrefabs.removePrefab(name);
    }
    earlier = Holder{mod, kind, file};
    return true;
}

} // namespace em5
