#pragma once

#include <filesystem>
#include <string>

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
// asset of the host, with global asset ids counting from 1 in mount order.
//
// Mounts into the host's mod system and asset registry, replacing what they held;
// false with a message in `error` when the folder, a "mod.json" or a map is not right.
bool mountModsFolder(const std::filesystem::path& modsFolder, std::string& error);

} // namespace em5
