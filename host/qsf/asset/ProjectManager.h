#pragma once

#include "qsf/asset/Project.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace qsf
{

// The registered projects, found by the string hash of their name. The stand-in reads
// no project folders: the projects it can register are those of the mods the host
// knows but has not mounted, which the mods folder's mounting hands it.
class ProjectManager
{
public:
    // Null when no project of that name is registered.
    Project* getProject(std::uint32_t nameHash) const;
    // The known project of that name, registered; null when it is registered already or
    // unknown. The folders are the game's way to find it and are only checked for a name.
    Project* registerSingleProjectFromFileSystem(const std::string& name,
                                                 const std::string& relativeDirectory,
                                                 const std::string& baseDirectory);

    Project& addRegisteredProject(std::unique_ptr<Project> project);
    // A project that a later registration can find.
    void addKnownProject(std::unique_ptr<Project> project);
    // The package that holds the asset among the registered projects; null when none does.
    AssetPackage* findAssetPackage(std::uint64_t globalAssetId) const;
    void clear();

private:
    std::vector<std::unique_ptr<Project>> mProjects;
    std::vector<std::unique_ptr<Project>> mKnownProjects;
};

// The asset system: the project manager.
class AssetSystem
{
public:
    ProjectManager& getProjectManager() { return mProjectManager; }

private:
    ProjectManager mProjectManager;
};

} // namespace qsf
