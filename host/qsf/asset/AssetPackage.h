#pragma once

#include "qsf/asset/Asset.h"

#include <cstdint>
#include <string>
#include <vector>

namespace qsf
{

// The assets of one package of a project. Mounting hands them to the host's asset
// manager, which is what makes them usable; each change is shown as a [PROJECT] line.
class AssetPackage
{
public:
    explicit AssetPackage(std::string name) : mName(std::move(name)) {}

    const std::string& getName() const { return mName; }
    const std::vector<Asset>& getAssets() const { return mAssets; }
    void addAsset(const Asset& asset) { mAssets.push_back(asset); }
    bool holdsAsset(std::uint64_t globalAssetId) const;
    bool isMounted() const { return mMounted; }

    // True once the package's assets are known to the host's asset manager. An asset takes its
    // name from a mounted mod's map or prefab with a warning, as a later mod's file does at mount.
    bool mount();
    // As the host mounts its mods when it starts: no line is shown.
    void mountQuietly();
    // The host's asset manager forgets the asset; the package keeps it.
    void unmountAssetByGlobalAssetId(std::uint64_t globalAssetId);

private:
    std::string mName;
    std::vector<Asset> mAssets;
    bool mMounted = false;
};

} // namespace qsf
