#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace qsf
{
class PrefabManager;
}

namespace em5
{

// The stand-in's mods folder: every sub-folder is a mod. Mod ids count from 1 in the
// order of the sorted folder names; the mod's name and its project's name are the
// folder's name and its project folder is the folder's absolute path. A mod is mounted
// and enabled unless its optional "mod.json" says otherwise:
//
//     { "Mounted": true, "Enabled": false }
//
// The maps of a mounted mod are its "maps/*.json" files (qsf::mapfile); each becomes an
// asset of the host, with global asset ids counting from 1 in mount order. Its prefabs are
// those em5/mod/ModPrefabs.h describes, its event and spawn pools those em5/mod/ModPools.h
// describes. A mod's project has one asset package of its maps and prefabs; the game's
// project "em5" one of the game's animations.
//
// A mod that is not mounted has its maps listed only, as a project a script can mount; one whose
// name cannot be read is passed over with a warning. Its prefabs are read as a script mounts it.
// A map's or prefab's name is one file's within a mod; of two mods, the later one's file takes it
// (see em5/mod/ModAssetNames.h).
//
// Mounts into the host's mod system, asset registry, prefab manager and the freeplay
// system's known event pools, replacing what they held; false with a message in `error`
// when the folder, a "mod.json", a mounted mod's map, a prefab or a pool is not right.
bool mountModsFolder(const std::filesystem::path& modsFolder, std::string& error);

// Whether every prefab names declared component classes only, as a map must; false with a message
// naming the prefab's file and the class in `error` when not (of several, the first file by name).
// Run once the plug-ins are installed: the classes they declare count.
bool checkPrefabComponentClasses(const qsf::PrefabManager& prefabs, std::string& error);

// A folder's sub-folders, or its entries with that extension (files, and whatever else stands
// there, a folder too, for the reader to refuse with its name), sorted; none when it cannot be
// read.
std::vector<std::filesystem::path> sortedEntries(const std::filesystem::path& folder, bool folders,
                                                 const std::string& extension);

} // namespace em5
