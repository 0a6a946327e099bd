/*
 * Builds mods and keeps them in ModSystem's id-keyed map; addMod erases any mod with that id
 * first, because emplace would keep an existing entry.
 */
#include "em5/mod/ModSystem.h"

#include <utility>

namespace em5
{

Mod::Mod(std::uint32_t id, std::string name, std::string projectName, std::string projectFolder)
    : mId(id), mName(std::move(name)), mProjectName(std::move(projectName)),
      mProjectFolder(std::move(projectFolder))
{
}

Mod& ModSystem::addMod(std::uint32_t id, const std::string& name, const std::string& projectName,
                       const std::string& projectFolder)
{
    mMods.erase(id);
    return mMods.emplace(id, Mod(id, name, projectName, projectFolder)).first->second;
}

} // namespace em5
