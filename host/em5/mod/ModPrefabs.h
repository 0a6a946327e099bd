#pragma once

#include <filesystem>
#include <string>

namespace qsf
{
class AssetPackage;
struct Prefab;
} // namespace qsf

namespace em5
{

class ModAssetNames;

// A mod's prefabs are its "prefabs/*.json" files, each naming its local asset and the component
// classes an entity made from it gets, in order:
//
//     { "LocalAssetName": "demo/prefab/crate", "Components": ["qsf::TransformComponent"] }
//
// Each becomes a prefab of the mod's package, which registers it with the host as it is mounted.

// The prefabs of a mod mounted with the mods folder, into its package; false with a message in
// `error` at the first file that cannot be read or whose name another file of the mod has
// (`names`). Their component classes are checked once the plug-ins are installed
// (checkPrefabComponentClasses).
bool readModPrefabs(const std::filesystem::path& modFolder, const std::string& mod, ModAssetNames& names,
                    qsf::AssetPackage& package, std::string& error);

// Empty when every component class the prefab lists can be made; else why the first cannot,
// with the prefab's file: "prefab <file> names a component class that is not declared: <class>".
std::string checkPrefabComponentClassNames(const qsf::Prefab& prefab);

// The prefabs of a mod that a script mounts, read from its prefab folder as its package is mounted
// (the package's prefab reader): a file that cannot be read, that names an undeclared component class or
// whose name one of the mod's maps or earlier prefabs has is an ERROR line naming it, and the others are
// added.
void readPrefabsOfPackageBeingMounted(qsf::AssetPackage& package, const std::filesystem::path& prefabFolder);

} // namespace em5
