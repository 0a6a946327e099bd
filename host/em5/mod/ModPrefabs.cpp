/*
 * Reads prefab JSON files into qsf::Prefab values and adds them to a mod's asset package, on two
 * paths. readModPrefabs serves a mod mounted with the mods folder and stops at the first faulty
 * file. readPrefabsOfPackageBeingMounted serves a mod a script mounts; it logs each faulty file
 * and goes on. Both share readPrefabFile for a file's own checks and use a ModAssetNames to refuse
 * names that clash within the mod. Only the script path checks component class names here.
 */
#include "em5/mod/ModPrefabs.h"

#include "em5/mod/ModAssetNames.h"
#include "em5/mod/ModFiles.h"
#include "em5/mod/ModFolders.h"
#include "qsf/Qsf.h"
#include "qsf/asset/AssetPackage.h"
#include "qsf/asset/LocalAssetNameField.h"
#include "qsf/asset/PrefabManager.h"
#include "qsf/component/ComponentClasses.h"
#include "qsf/log/HostWarning.h"

#include "json/JsonKinds.h"

#include <boost/property_tree/ptree.hpp>

#include <optional>
#include <string_view>
#include <unordered_set>
#include <utility>
#include <vector>

namespace em5
{

namespace
{

namespace fs = std::filesystem;
using boost::property_tree::ptree;
using vellumrun::json::JsonKinds;

std::optional<qsf::Prefab> readPrefabFile(const fs::path& file, std::string& error)
{
    ptree prefab;
    JsonKinds kinds;
    if (!readModFile(file, prefab, kinds, "prefab", error))
    {
        return std::nullopt;
    }
    const std::string owner = "prefab " + file.string();
    const auto name = qsf::readLocalAssetNameField(prefab, kinds, owner, error);
    // Only "LocalAssetName" and "Components" may appear; when the name cannot be read, the keys
    // are not checked.
    if (!name || !checkModFileKeys(prefab, {"LocalAssetName", "Components"}, owner, error))
    {
        return std::nullopt;
    }
    const std::string listOf = "a list of component class names";
    const ptree* components = nullptr;
    if (!findList(prefab, "Components", kinds, owner, listOf, components, error))
    {
        return std::nullopt;
    }
    std::vector<std::string> classNames;
    // When "Components" is absent, the class list stays empty and the prefab gets no components.
    if (components != nullptr &&
        !readTextList(*components, kinds, owner + ": \"Components\" must be " + listOf, classNames, error))
    {
        return std::nullopt;
    }
    // Each class once: every entity made from the prefab walks the list, so a class named again and
    // again would cost each spawn as much as the whole file.
    std::unordered_set<std::string_view> named;
    for (const std::string& className : classNames)
    {
        // The set holds views into classNames, which stays unchanged until it is moved into the
        // prefab after the loop.
        if (!named.insert(className).second)
        {
            error = owner + ": \"Components\" names " + className + " twice";
            return std::nullopt;
        }
    }
    return qsf::Prefab{*name, std::move(classNames), file.string()};
}

} // namespace

std::string checkPrefabComponentClassNames(const qsf::Prefab& prefab)
{
    for (const std::string& className : prefab.componentClassNames)
    {
        if (const std::string reason = qsf::checkComponentClassName(className); !reason.empty())
        {
            // Only the first undeclared class is reported, with the prefab's file in front of the
            // reason.
            return "prefab " + prefab.file + " " + reason;
        }
    }
    return "";
}

bool readModPrefabs(const fs::path& modFolder, const std::string& mod, ModAssetNames& names,
                    qsf::AssetPackage& package, std::string& error)
{
    for (const fs::path& file : sortedEntries(modFolder / "prefabs", false, ".json"))
    {
        std::optional<qsf::Prefab> prefab = readPrefabFile(file, error);
        // take refuses a local asset name the mod already has, naming the file being read.
        if (!prefab || !names.take(mod, qsf::AssetType::PREFAB, prefab->localAssetName, file, error))
        {
            return false;
        }
        package.addPrefab(std::move(*prefab));
    }
    return true;
}

void readPrefabsOfPackageBeingMounted(qsf::AssetPackage& package, const fs::path& prefabFolder)
{
    qsf::Qsf* host = qsf::Qsf::instance();
    // Without a host there is no prefab manager to build ModAssetNames on, so nothing is read and
    // the package gets no prefabs.
    if (host == nullptr)
    {
        return;
    }
    // The package is its mod's: its maps hold their names already.
    const std::string& mod = package.getName();
    ModAssetNames names(host->getPrefabManager());
    for (const qsf::Asset& map : package.getAssets())
    {
        std::string ignored;
        // The maps' names go in first, so a prefab named like a map is refused; their messages are
        // dropped, since the maps are already in the package.
        names.take(mod, map.getType(), map.getLocalAssetName(), map.getFilePath(), ignored);
    }
    for (const fs::path& file : sortedEntries(prefabFolder, false, ".json"))
    {
        std::string error;
        std::optional<qsf::Prefab> prefab = readPrefabFile(file, error);
        // The plug-ins are installed by the time a script mounts a mod, so their classes count.
        if (prefab && (error = checkPrefabComponentClassNames(*prefab)).empty() &&
            names.take(mod, qsf::AssetType::PREFAB, prefab->localAssetName, file, error))
        {
            package.addPrefab(std::move(*prefab));
        }
        else
        {
            // error holds the message of whichever step failed: readPrefabFile, the class check or
            // take. The file is skipped and the rest still load.
            qsf::logHostError(error + "; mod " + mod + " is mounted without this prefab");
        }
    }
}

} // namespace em5
