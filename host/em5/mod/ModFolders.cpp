/*
 * Builds the host's asset state from a mods folder. Each sub-folder, in sorted order, becomes a
 * mod: its mod.json flags are read first, then a mounted mod's maps, prefabs and pools are
 * registered, while an unmounted mod is only listed as a known project after all mounted ones. The
 * mod system, event pools, assets, prefabs and projects are cleared before reading, so a failure
 * part-way leaves the host holding only what was read up to then. One ModAssetNames checks clashes
 * across the mounted mods, and the global asset id counter runs through both passes.
 */
#include "em5/mod/ModFolders.h"

#include "em5/mod/ModAssetNames.h"
#include "em5/mod/ModFiles.h"
#include "em5/mod/ModPools.h"
#include "em5/mod/ModPrefabs.h"
#include "em5/mod/ModSystem.h"
#include "em5/plugin/Plugin.h"
#include "qsf/Qsf.h"
#include "qsf/asset/AssetManager.h"
#include "qsf/asset/PrefabManager.h"
#include "qsf/asset/ProjectManager.h"
#include "qsf/base/StringHash.h"
#include "qsf/log/HostWarning.h"
#include "qsf/map/MapFile.h"

#include "json/JsonKinds.h"

#include <boost/property_tree/ptree.hpp>

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

namespace em5
{

namespace
{

namespace fs = std::filesystem;
using boost::property_tree::ptree;
using vellumrun::json::JsonKind;
using vellumrun::json::JsonKinds;

// The game's own animations that scripts and the stand-in play; the game ships them with
// its "em5" project, the stand-in knows their names only.
constexpr const char* GAME_ANIMATIONS[] = {"em5/skeleton/default/male_cheer",
                                           "em5/animation/person/wave_help_from_window"};

// true or false; the texts "true" and "false" too, as a map's entity flags take them.
bool readFlag(const ptree& settings, const JsonKinds& kinds, const char* name, bool& flag,
              const fs::path& file, std::string& error)
{
    const auto found = settings.find(name);
    if (found == settings.not_found())
    {
        // A missing flag is fine and leaves the caller's value unchanged.
        return true;
    }
    const ptree& value = found->second;
    const std::string& text = value.data();
    // Only the stored text is compared, so JSON true and the text "true" both pass, since the tree
    // keeps both as the same text.
    if (text != "true" && text != "false")
    {
        // A text is quoted in the message, so yes is shown as "yes"; other kinds are shown by
        // shownValue.
        const std::string shown = kinds.of(value) == JsonKind::TEXT
                                      ? "\"" + text + "\""
                                      : vellumrun::json::shownValue(value, kinds);
        error = file.string() + ": \"" + name + "\" must be true or false, not " + shown;
        return false;
    }
    flag = text == "true";
    return true;
}

bool readModSettings(const fs::path& modFolder, Mod& mod, std::string& error)
{
    const fs::path file = modFolder / "mod.json";
    if (!fs::exists(file))
    {
        // Without a mod.json the mod's flags are left as they are.
        return true;
    }
    ptree settings;
    JsonKinds kinds;
    if (!readModFile(file, settings, kinds, "mod settings", error))
    {
        return false;
    }
    if (const std::string problem = vellumrun::json::mustBeAnObject(settings, kinds); !problem.empty())
    {
        error = "mod settings " + file.string() + " " + problem;
        return false;
    }
    bool mounted = true;
    bool enabled = true;
    // Keys are checked before values, and the chain stops at the first failure, so `error` holds
    // that step's message.
    if (!checkModFileKeys(settings, {"Mounted", "Enabled"}, "mod settings " + file.string(), error) ||
        !readFlag(settings, kinds, "Mounted", mounted, file, error) ||
        !readFlag(settings, kinds, "Enabled", enabled, file, error))
    {
        return false;
    }
    // The flags are set only after both have been read, so a bad "Enabled" leaves the mod
    // unchanged.
    mod.setMounted(mounted);
    mod.setEnabled(enabled);
    return true;
}

// The mod's maps, with the next global asset ids, into the package. A mod that is not mounted
// only lists its maps for a script to mount later, so a map of it that cannot be listed is
// passed over with a warning rather than stopping the host.
bool readMaps(const fs::path& modFolder, const std::string& mod, bool mounted, ModAssetNames& names,
              qsf::AssetPackage& package, std::uint64_t& globalAssetId, std::string& error)
{
    for (const fs::path& mapFile : sortedEntries(modFolder / "maps", false, ".json"))
    {
        std::string problem;
        // A map counts only when its name can be read and taken; either failure leaves its message
        // in `problem`.
        if (const auto localAssetName = qsf::mapfile::readLocalAssetName(mapFile, problem);
            localAssetName && names.take(mod, qsf::AssetType::MAP, *localAssetName, mapFile, problem))
        {
            package.addAsset(
                qsf::Asset(++globalAssetId, *localAssetName, mapFile.string(), qsf::AssetType::MAP));
        }
        else if (mounted)
        {
            error = std::move(problem);
            return false;
        }
        else
        {
            qsf::logHostWarning(problem + "; its mod " + mod + " is not mounted, and the map is passed over");
        }
    }
    return true;
}

} // namespace

std::vector<fs::path> sortedEntries(const fs::path& folder, bool folders, const std::string& extension)
{
    std::vector<fs::path> entries;
    // With the error code, a missing or unreadable folder gives an empty list instead of throwing,
    // and an entry whose type cannot be checked counts as no folder.
    std::error_code ignored;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, ignored))
    {
        if (folders ? entry.is_directory(ignored) : entry.path().extension() == extension)
        {
            entries.push_back(entry.path());
        }
    }
    // Sorting by path makes mod ids and global asset ids the same from run to run, whatever order
    // the file system gives.
    std::sort(entries.begin(), entries.end());
    return entries;
}

bool mountModsFolder(const fs::path& modsFolder, std::string& error)
{
    qsf::Qsf* host = qsf::Qsf::instance();
    Plugin* gameModule = Plugin::getInstance();
    if (host == nullptr || gameModule == nullptr)
    {
        error = "there is no host to mount mods into";
        return false;
    }
    std::error_code failure;
    // The absolute, normalized path is what the "em5" project and every mod folder path are built
    // from.
    const fs::path folder = fs::absolute(modsFolder, failure).lexically_normal();
    if (failure || !fs::is_directory(folder))
    {
        error = "mods folder " + modsFolder.string() + " does not exist";
        return false;
    }

    ModSystem& mods = gameModule->getModSystem();
    qsf::AssetManager& assets = host->getAssetManager();
    qsf::PrefabManager& prefabs = host->getPrefabManager();
    qsf::ProjectManager& projects = host->getAssetSystem().getProjectManager();
    FreeplaySystem& freeplay = gameModule->getFreeplaySystem();
    // Everything is cleared before any mod is read, so a second call replaces what the first one
    // added instead of adding to it.
    mods.removeAllMods();
    freeplay.clearKnownEventPools();
    assets.clear();
    prefabs.clear();
    projects.clear();
    qsf::AssetPackage& gamePackage =
        projects.addRegisteredProject(std::make_unique<qsf::Project>("em5", folder.string()))
            .addAssetPackage("em5");
    for (const char* animation : GAME_ANIMATIONS)
    {
        // Animation ids are the hash of the animation's name, unlike maps, which take their ids
        // from globalAssetId.
        gamePackage.addAsset(
            qsf::Asset(qsf::StringHash(animation), animation, "", qsf::AssetType::ANIMATION));
    }
    gamePackage.mountQuietly();
    std::uint32_t modId = 0;
    std::uint64_t globalAssetId = 0;
    ModAssetNames names(prefabs);
    std::vector<std::pair<fs::path, std::unique_ptr<qsf::Project>>> unmounted;
    std::vector<SpawnPoolFile> spawnPoolFiles;
    for (const fs::path& modFolder : sortedEntries(folder, true, {}))
    {
        const std::string name = modFolder.filename().string();
        // An unmounted mod also takes an id, so mod ids follow folder order over all mods.
        Mod& mod = mods.addMod(++modId, name, name, modFolder.string());
        if (!readModSettings(modFolder, mod, error))
        {
            return false;
        }
        auto project = std::make_unique<qsf::Project>(name, modFolder.string());
        if (!mod.isMounted())
        {
            // Set aside so that its maps get global asset ids after those of every mounted mod.
            unmounted.emplace_back(modFolder, std::move(project));
            continue;
        }
        qsf::AssetPackage& package = project->addAssetPackage(name);
        // Names are keyed by hash alone, so a map and a prefab of the same name in one mod clash
        // as well.
        if (!readMaps(modFolder, name, true, names, package, globalAssetId, error) ||
            !readModPrefabs(modFolder, name, names, package, error))
        {
            return false;
        }
        package.mountQuietly();
        projects.addRegisteredProject(std::move(project));
        // Pools of all mounted mods collect here; their prefab names are checked only after the
        // loop, once every mod's prefabs are known, so a pool may name a prefab of a later mod.
        if (!readModPools(modFolder, freeplay, mods.getSpawnPools(), spawnPoolFiles, error))
        {
            return false;
        }
    }
    if (!checkSpawnPoolPrefabs(spawnPoolFiles, mods.getSpawnPools(), prefabs, error))
    {
        return false;
    }
    // A mod that is not mounted is a project a script can mount; its maps come after
    // those of the mounted mods, whose names they replace only once it is mounted. Its
    // prefabs are read as it is mounted.
    for (auto& [modFolder, project] : unmounted)
    {
        // Each unmounted mod gets its own ModAssetNames, so its maps are checked for clashes
        // within itself only, not against the mounted mods or other unmounted ones.
        ModAssetNames ownNames(prefabs);
        qsf::AssetPackage& package = project->addAssetPackage(project->getName());
        if (!readMaps(modFolder, project->getName(), false, ownNames, package, globalAssetId, error))
        {
            return false;
        }
        package.setPrefabReader([prefabFolder = modFolder / "prefabs"](qsf::AssetPackage& mounted)
                                { readPrefabsOfPackageBeingMounted(mounted, prefabFolder); });
        projects.addKnownProject(std::move(project));
    }
    return true;
}

bool checkPrefabComponentClasses(const qsf::PrefabManager& prefabs, std::string& error)
{
    const qsf::Prefab* first = nullptr;
    std::string firstReason;
    for (const auto& [name, prefab] : prefabs.getPrefabs())
    {
        // A prefab whose file sorts at or after the earliest failing file found so far is skipped,
        // so the result is the failing prefab with the smallest file name whatever the map's
        // order. For example, after a failure in b.json, c.json is skipped but a.json is still
        // checked.
        if (first != nullptr && first->file <= prefab.file)
        {
            continue;
        }
        if (std::string reason = checkPrefabComponentClassNames(prefab); !reason.empty())
        {
            first = &prefab;
            firstReason = std::move(reason);
        }
    }
    if (first != nullptr)
    {
        error = firstReason;
    }
    // True only when no prefab failed; `error` is left untouched in that case.
    return first == nullptr;
}

} // namespace em5
