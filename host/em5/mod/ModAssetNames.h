#pragma once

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
// host's asset manager keeps one asset a name, the one added last, so a second file of a name
// would replace the first without a word. Within one mod that is refused: the host cannot know
// which file was meant. Of two mods, the later one's file counts, as a later mod's assets replace
// an earlier one's, and the earlier file is passed over with a warning.
class ModAssetNames
{
public:
    explicit ModAssetNames(qsf::PrefabManager& prefabs) : mPrefabs(prefabs) {}

    // Whether the mod's file of that kind ("map", "prefab") may take the name: false with
    // "<kind> <file>: <kind> <other file> has the same "LocalAssetName" <name>" in `error` when a
    // file of the same mod has it. A prefab of an earlier mod is forgotten here; the asset manager
    // forgets an earlier asset itself.
    bool take(const std::string& mod, const char* kind, const std::string& name,
              const std::filesystem::path& file, std::string& error);

private:
    struct Holder
    {
        std::string mod;
        const char* kind;
        std::filesystem::path file;
    };

    qsf::PrefabManager& mPrefabs;
    std::unordered_map<std::string, Holder> mHolders;
};

} // namespace em5
