/*
 * Holds two lists of owned projects, registered and known. Registering by name moves a known
 * project into the registered list, after which its packages can be searched for an asset's global
 * id. Project lookups compare name hashes in a linear pass. The package search visits projects in
 * registration order and packages in the order they were added, and returns the first holder.
 */
#include "qsf/asset/ProjectManager.h"

#include "qsf/base/StringHash.h"
#include "shown/ShownEvents.h"

#include <algorithm>

namespace qsf
{

std::vector<AssetPackage*> Project::getAssetPackageList() const
{
    // A fresh vector of raw pointers; the project keeps ownership, and each pointer stays valid
    // while the project lives, since each package sits behind its own unique_ptr.
    std::vector<AssetPackage*> packages;
    for (const auto& package : mPackages)
    {
        packages.push_back(package.get());
    }
    return packages;
}

AssetPackage& Project::addAssetPackage(std::string name)
{
    // The returned reference survives later additions, because the vector moves the unique_ptrs,
    // not the packages.
    return *mPackages.emplace_back(std::make_unique<AssetPackage>(std::move(name)));
}

Project* ProjectManager::getProject(std::uint32_t nameHash) const
{
    // Each name's hash is computed on every call; of two names with one hash, the project
    // registered earlier is found.
    const auto found =
        std::find_if(mProjects.begin(), mProjects.end(),
                     [nameHash](const auto& project) { return StringHash(project->getName()) == nameHash; });
    return found != mProjects.end() ? found->get() : nullptr;
}

Project* ProjectManager::registerSingleProjectFromFileSystem(const std::string& name, const std::string&,
                                                             const std::string&)
{
    const auto found = std::find_if(mKnownProjects.begin(), mKnownProjects.end(),
                                    [&name](const auto& project) { return project->getName() == name; });
    // An already registered name returns null and its known entry stays, so a repeated call
    // changes neither list.
    if (found == mKnownProjects.end() || getProject(StringHash(name)) != nullptr)
    {
        return nullptr;
    }
    // The pointer is moved out before the erase, since erasing the entry while it still owned the
    // project would destroy it.
    std::unique_ptr<Project> project = std::move(*found);
    mKnownProjects.erase(found);
    host::show("PROJECT", name + ": registered");
    return &addRegisteredProject(std::move(project));
}

Project& ProjectManager::addRegisteredProject(std::unique_ptr<Project> project)
{
    return *mProjects.emplace_back(std::move(project));
}

void ProjectManager::addKnownProject(std::unique_ptr<Project> project)
{
    mKnownProjects.push_back(std::move(project));
}

AssetPackage* ProjectManager::findAssetPackage(std::uint64_t globalAssetId) const
{
    for (const auto& project : mProjects)
    {
        for (AssetPackage* package : project->getAssetPackageList())
        {
            if (package->holdsAsset(globalAssetId))
            {
                // The first package holding the id wins, even if a later package holds it too.
                return package;
            }
        }
    }
    return nullptr;
}

void ProjectManager::clear()
{
    // Destroys every project and package, so pointers from getProject, registration or
    // findAssetPackage dangle afterwards.
    mProjects.clear();
    mKnownProjects.clear();
}

} // namespace qsf
