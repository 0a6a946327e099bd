/*
 * Reads a mod's pool files: each "eventpools" JSON file becomes a freeplay event pool registered
 * with the FreeplaySystem, and each "spawnpools" JSON file adds prefab names to a game spawn pool
 * in the SpawnPoolManager. Each reader checks the file's keys, field kinds and list shapes and
 * stops at the first fault, with a message in error. Each spawn pool file leaves a SpawnPoolFile
 * recording the slice of its pool that it filled. checkSpawnPoolPrefabs later looks those names up
 * in the PrefabManager, once every mod's prefabs are registered.
 */
#include "em5/mod/ModPools.h"

#include "em5/freeplay/FreeplaySystem.h"
#include "em5/mod/ModFiles.h"
#include "em5/mod/ModFolders.h"
#include "em5/spawn/SpawnPoolManager.h"
#include "qsf/asset/LocalAssetNameField.h"
#include "qsf/asset/PrefabManager.h"
#include "qsf/base/StringHash.h"

#include "json/JsonKinds.h"

#include <boost/property_tree/ptree.hpp>

#include <cstdint>
#include <set>
#include <unordered_set>
#include <utility>

namespace em5
{

namespace
{

namespace fs = std::filesystem;
using boost::property_tree::ptree;
using vellumrun::json::JsonKind;
using vellumrun::json::JsonKinds;

// The first of the event's fields that is given but not as a text, as a message names it ("a
// \"Path\""); null when there is none.
const char* fieldNotAText(const ptree& event, const JsonKinds& kinds)
{
    // The fields in the order they are checked, so a bad "Path" is reported before a bad
    // "Eventtype"; the second of each pair is the field with its article, ready for the message.
    constexpr std::pair<const char*, const char*> FIELDS[] = {{"Path", "a \"Path\""},
                                                              {"Eventtype", "an \"Eventtype\""}};
    for (const auto& [field, named] : FIELDS)
    {
        if (const auto found = event.find(field);
            found != event.not_found() && kinds.of(found->second) != JsonKind::TEXT)
        {
            return named;
        }
    }
    return nullptr;
}

// How messages name an event: by its "Path", or by its place in "Events" when that is no text.
std::string eventName(const ptree& event, const JsonKinds& kinds, std::size_t position)
{
    // Only a "Path" that is a text can name the event; a number or object there falls back to the
    // event's position.
    if (const auto path = event.find("Path");
        path != event.not_found() && kinds.of(path->second) == JsonKind::TEXT)
    {
        return "the event " + path->second.data();
    }
    // The position comes from readEventPool, which counts from 1.
    return "the event number " + std::to_string(position) + " in \"Events\"";
}

bool readEventPool(const fs::path& file, FreeplaySystem& freeplay, std::string& error)
{
    ptree pool;
    JsonKinds kinds;
    if (!readModFile(file, pool, kinds, "event pool", error))
    {
        return false;
    }
    // The pool's name is read first because the check against pools already known to freeplay
    // needs it.
    const auto found = qsf::readLocalAssetNameField(pool, kinds, "event pool " + file.string(), error);
    if (!found.has_value())
    {
        return false;
    }
    const std::string& name = *found;
    if (!checkModFileKeys(pool, {"LocalAssetName", "Events"}, "event pool " + file.string(), error))
    {
        return false;
    }
    // Files are read in sorted order, so when two files share a name, the later one is refused and
    // the earlier one stays registered.
    if (freeplay.isKnownEventPool(name))
    {
        error = "event pool " + file.string() + ": another pool file has the \"LocalAssetName\" " + name;
        return false;
    }
    const ptree* listed = nullptr;
    // When findList leaves listed null, the pool is still added, with no events.
    if (!findList(pool, "Events", kinds, "event pool " + file.string(), "a list of events", listed, error))
    {
        return false;
    }
    std::vector<EventPoolEvent> events;
    std::set<std::string> paths;
    if (listed != nullptr)
    {
        std::size_t position = 0;
        for (const auto& [key, description] : *listed)
        {
            const std::string path = childText(description, "Path");
            // Entries of a JSON list carry empty keys in the ptree, so a non-empty key means
            // "Events" held an object, not a list; a path that childText gives as empty is refused
            // here, before the finer field checks below.
            if (!key.empty() || path.empty())
            {
                error = "event pool " + file.string() +
                        ": \"Events\" must be a list of events, each with its \"Path\"";
                return false;
            }
            const std::string where =
                "event pool " + file.string() + ": " + eventName(description, kinds, ++position);
            if (!checkModFileKeys(description, {"Path", "Eventtype"}, where, error))
            {
                return false;
            }
            if (const char* field = fieldNotAText(description, kinds); field != nullptr)
            {
                error = where + " has " + field + " that is not a text";
                return false;
            }
            // The set holds only this file's paths, so the second entry with a path is refused;
            // pools of other files may share paths.
            if (!paths.insert(path).second)
            {
                error = "event pool " + file.string() + " lists the event path " + path + " twice";
                return false;
            }
            events.push_back({path, childText(description, "Eventtype")});
        }
    }
    // This is reached only when every entry passed, so a faulty file registers nothing with
    // freeplay.
    freeplay.addKnownEventPool(name, events);
    return true;
}

bool readSpawnPool(const fs::path& file, SpawnPoolManager& spawnPools,
                   std::vector<SpawnPoolFile>& spawnPoolFiles, std::string& error)
{
    const std::string where = "spawn pool " + file.string();
    ptree pool;
    JsonKinds kinds;
    if (!readModFile(file, pool, kinds, "spawn pool", error))
    {
        return false;
    }
    const auto found = qsf::readNameField(pool, "SpawnPool", kinds, where, error);
    if (!found.has_value())
    {
        return false;
    }
    const std::string& name = *found;
    if (!checkModFileKeys(pool, {"SpawnPool", "Prefabs"}, where, error))
    {
        return false;
    }
    // Only this one game pool is accepted, and it is compared by the hash of the name.
    if (qsf::StringHash(name) != assets::SPAWNPOOL_DEFAULT_PERSON)
    {
        error = where + ": \"SpawnPool\" names no spawn pool of the game: " + name +
                " (the game has SPAWNPOOL_DEFAULT_PERSON)";
        return false;
    }
    const ptree* prefabs = nullptr;
    if (!findList(pool, "Prefabs", kinds, where, "a list of prefab names", prefabs, error))
    {
        return false;
    }
    const std::string mustBe = where + ": \"Prefabs\" must be a list of prefab names";
    std::vector<std::string> prefabNames;
    // Unlike "Events" in an event pool, "Prefabs" is required: a file with no list is refused.
    if (prefabs == nullptr)
    {
        error = mustBe;
        return false;
    }
    if (!readTextList(*prefabs, kinds, mustBe, prefabNames, error))
    {
        return false;
    }
    // The names go into the pool, once; the file is named once for all of them.
    const std::uint32_t poolId = qsf::StringHash(name);
    const std::size_t nameCount = prefabNames.size();
    pool.clear();
    spawnPools.addToSpawnPool(poolId, std::move(prefabNames));
    // firstName is the pool's size after the add, less the names this file gave. For example, a
    // pool of 3 names that gets 2 more has 5, and 5 - 2 = 3.
    spawnPoolFiles.push_back({file, poolId, spawnPools.getSpawnPool(poolId).size() - nameCount, nameCount});
    return true;
}

} // namespace

bool readModPools(const fs::path& modFolder, FreeplaySystem& freeplay, SpawnPoolManager& spawnPools,
                  std::vector<SpawnPoolFile>& spawnPoolFiles, std::string& error)
{
    // Event pools are read first, then spawn pools, each folder in sorted order. The first faulty
    // file ends the read, and what earlier files registered stays in place.
    for (const fs::path& file : sortedEntries(modFolder / "eventpools", false, ".json"))
    {
        if (!readEventPool(file, freeplay, error))
        {
            return false;
        }
    }
    for (const fs::path& file : sortedEntries(modFolder / "spawnpools", false, ".json"))
    {
        if (!readSpawnPool(file, spawnPools, spawnPoolFiles, error))
        {
            return false;
        }
    }
    return true;
}

bool checkSpawnPoolPrefabs(const std::vector<SpawnPoolFile>& spawnPoolFiles,
                           const SpawnPoolManager& spawnPools, const qsf::PrefabManager& prefabs,
                           std::string& error)
{
    std::unordered_set<std::uint32_t> found;
    for (const SpawnPoolFile& poolFile : spawnPoolFiles)
    {
        const std::vector<std::string>& names = spawnPools.getSpawnPool(poolFile.poolId);
        // Only this file's slice of the pool is checked, so the error names the file that brought
        // the name. For example, firstName 3 with nameCount 2 checks indices 3 and 4.
        for (std::size_t index = poolFile.firstName; index < poolFile.firstName + poolFile.nameCount; ++index)
        {
            const std::uint32_t localAssetId = qsf::StringHash(names[index]);
            // A hash already found is not looked up again, even when a later file lists it.
            if (found.count(localAssetId) != 0)
            {
                continue;
            }
            // The first missing name ends the check; names after it are not looked at.
            if (prefabs.getPrefabByLocalAssetId(localAssetId) == nullptr)
            {
                error = "spawn pool " + poolFile.file.string() + " names the prefab " + names[index] +
                        " that no mounted mod has";
                return false;
            }
            found.insert(localAssetId);
        }
    }
    return true;
}

} // namespace em5
