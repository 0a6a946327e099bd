#pragma once

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace qsf
{
class PrefabManager;
}

namespace em5
{

class FreeplaySystem;
class SpawnPoolManager;

// A spawn pool file and one prefab it lists.
using SpawnPoolPrefab = std::pair<std::filesystem::path, std::string>;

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
// False with a message in `error` when a file is not right; the spawn pools' prefabs are added
// to `spawnPoolPrefabs` for checkSpawnPoolPrefabs once every mod's prefabs are known.
bool readModPools(const std::filesystem::path& modFolder, FreeplaySystem& freeplay,
                  SpawnPoolManager& spawnPools, std::vector<SpawnPoolPrefab>& spawnPoolPrefabs,
                  std::string& error);

// False with a message in `error` when a spawn pool lists a prefab that no mounted mod has.
bool checkSpawnPoolPrefabs(const std::vector<SpawnPoolPrefab>& spawnPoolPrefabs,
                           const qsf::PrefabManager& prefabs, std::string& error);

} // namespace em5
