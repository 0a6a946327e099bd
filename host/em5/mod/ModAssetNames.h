#pragma once

#include "qsf/asset/AssetNameClash.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <unordered_map>

namespace qsf
{
class PrefabManager;
}

namespace em5
{

// The local asset names the mods' maps and prefabs take as the mods folder is mounted. The
// host's asset manager keeps one asset a name's hash, the one added last, so a second file of a
// name, or of another name of the same hash, would replace the first without a word. Within one
// mod that is refused: the host cannot know which file was meant. Of two mods, the later one's
// file counts, as a later mod's assets replace an earlier one's, and the earlier file is passed
// over with a warning.
class ModAssetNames
{
public:
    explicit ModAssetNames(qsf::PrefabManager& prefabs) : mPrefabs(prefabs) {}

    // Whether the mod's file of that type (a map or prefab) may take the name: false with
    // "<type> <file>: <type> <other file> has the same "LocalAssetName" <name>" (see
    // qsf::sameNameInOneMod) in `error` when a file of the same mod has it. A prefab of an earlier
    // mod is forgotten here; the asset manager forgets an earlier asset itself.
    bool take(const std::string& mod, qsf::AssetType type, const std::string& name,
              const std::filesystem::path& file, std::string& error);

private:
    struct Holder
    {
        std::string mod;
        qsf::AssetNameHolder file;
    };

    qsf::PrefabManager& mPrefabs;
    // By the name's hash, as the asset manager tells assets apart.
    std::unordered_map<std::uint32_t, Holder> mHolders;
};

} // namespace em5
