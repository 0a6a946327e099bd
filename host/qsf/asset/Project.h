#pragma once

#include "qsf/asset/AssetPackage.h"

#include <memory>
#include <string>
#include <vector>

namespace qsf
{

// A project of the game's data: a name, the folder it lives in and its asset packages.
class Project
{
public:
    Project(std::string name, std::string baseDirectory)
        : mName(std::move(name)), mBaseDirectory(std::move(baseDirectory))
    {
    }

    const std::string& getName() const { return mName; }
    const std::string& getBaseDirectory() const { return mBaseDirectory; }
    std::vector<AssetPackage*> getAssetPackageList() const;
    AssetPackage& addAssetPackage(std::string name);

private:
    std::string mName;
    std::string mBaseDirectory;
    std::vector<std::unique_ptr<AssetPackage>> mPackages;
};

} // namespace qsf
