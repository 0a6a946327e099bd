#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace qsf
{
class PrefabManager;
}

namespace em5
{

class FreeplaySystem;

class SpawnPoolManager;

// A spawn pool file, and where the prefab names it adds stand in their pool.
struct SpawnPoolFile
{
    std::filesystem::path file;
    std::uint32_t poolId = 0;
    std::size_t firstName = 0;
    std::size_t nameCount = 0;
};

// The pools a mod fills. Its freeplay event pools are its "eventpools/*.json" files, each naming
// the pool that AddFreeplayEventPool adds and the scripted events it then defines, each with its
// definition's path and the event type its events carry:
//
//     { "LocalAssetName": "island/eventpool/harbour",
//       "Events": [ { "Path": "Harbour/BoatFire", "Eventtype": "boat_fire" } ] }
//
// Its spawn pools are its "spawnpools/*.json" files, each adding prefabs to a pool of the game:
//
//     { "SpawnPool": "SPAWNPOOL_DEFAULT_PERSON", "Prefabs": [ "island/prefab/fisherman" ] }
//
// False with a message in `error` when a file is not right; the spawn pool files are added to
// `spawnPoolFiles` for checkSpawnPoolPrefabs once every mod's prefabs are known.
bool readModPools(const std::filesystem::path& modFolder, FreeplaySystem& freeplay,
                  SpawnPoolManager& spawnPools, std::vector<SpawnPoolFile>& spawnPoolFiles,
                  std::string& error);

// False with a message in `error` when a spawn pool lists a prefab that no mounted mod has
// (the first such name, file by file). Each name is looked up once, however often it stands.
bool checkSpawnPoolPrefabs(const std::vector<SpawnPoolFile>& spawnPoolFiles,
                           const SpawnPoolManager& spawnPools, const qsf::PrefabManager& prefabs,
                           std::string& error);

} // namespace em5
