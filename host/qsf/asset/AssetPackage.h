#pragma once

#include "qsf/asset/Asset.h"
#include "qsf/asset/PrefabManager.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace qsf
{

// The assets of one package of a project: a mod's maps and prefabs, or the game's animations.
// Mounting hands them to the host's asset manager, and the prefabs to its prefab manager, which is
// what makes them usable; each change is shown as a [PROJECT] line.
class AssetPackage
{
public:
    explicit AssetPackage(std::string name) : mName(std::move(name)) {}

    const std::string& getName() const { return mName; }
    const std::vector<Asset>& getAssets() const { return mAssets; }
    void addAsset(const Asset& asset) { mAssets.push_back(asset); }
    // The prefab's asset, of the prefab's global asset id, comes with it.
    void addPrefab(Prefab prefab);
    bool holdsAsset(std::uint64_t globalAssetId) const;
    bool isMounted() const { return mMounted; }
    // What adds the package's prefabs as mount() begins: a mod that a script mounts has its prefab
    // files read then, as the mods folder read those of the mods mounted with it. The format of
    // those files is the game module's, which hands the reader in.
    using PrefabReader = std::function<void(AssetPackage&)>;
    void setPrefabReader(PrefabReader reader) { mPrefabReader = std::move(reader); }

    // True once the package's assets are known to the host's asset manager. An asset takes its
    // name from a mounted mod's map or prefab with a warning, as a later mod's file does at mount.
    bool mount();
    // As the host mounts its mods when it starts: no line is shown.
    void mountQuietly();
    // The host's asset manager forgets the map of that id; the package keeps it. A prefab or one of
    // the game's animations stays, with a warning in the words of the script effect that asks
    // (UnmountAsset): spawn pools, order infos and the entities made from a prefab name it, and were
    // checked against it as they were read; the animations are the game's own.
    void unmountAssetByGlobalAssetId(std::uint64_t globalAssetId);

private:
    std::string mName;
    std::vector<Asset> mAssets;
    std::vector<Prefab> mPrefabs;
    PrefabReader mPrefabReader;
    bool mMounted = false;
};

} // namespace qsf
