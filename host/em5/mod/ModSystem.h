#pragma once

#include "em5/spawn/SpawnPoolManager.h"

#include <cstdint>
#include <map>
#include <string>

namespace em5
{

// One mod: its id, its name, whether it is mounted and enabled, and its project
// (name and absolute folder).
class Mod
{
public:
    Mod(std::uint32_t id, std::string name, std::string projectName, std::string projectFolder);

    std::uint32_t getId() const { return mId; }
    const std::string& getName() const { return mName; }
    bool isMounted() const { return mMounted; }
    void setMounted(bool mounted) { mMounted = mounted; }
    bool isEnabled() const { return mEnabled; }
    void setEnabled(bool enabled) { mEnabled = enabled; }
    const std::string& getProjectName() const { return mProjectName; }
    const std::string& getProjectFolder() const { return mProjectFolder; }

private:
    std::uint32_t mId;
    std::string mName;
    bool mMounted = true;
    bool mEnabled = true;
    std::string mProjectName;
    std::string mProjectFolder;
};

// The mods the game knows, by ascending id, and the spawn pools they fill, which a game
// starts with.
class ModSystem
{
public:
    using ModMap = std::map<std::uint32_t, Mod>;

    const ModMap& getMods() const { return mMods; }
    // A mounted and enabled mod; replaces a mod of the same id.
    Mod& addMod(std::uint32_t id, const std::string& name, const std::string& projectName,
                const std::string& projectFolder);
    // The mods' spawn pools go with them.
    void removeAllMods()
    {
        mMods.clear();
        mSpawnPools = SpawnPoolManager();
    }

    SpawnPoolManager& getSpawnPools() { return mSpawnPools; }

private:
    ModMap mMods;
    SpawnPoolManager mSpawnPools;
};

} // namespace em5
