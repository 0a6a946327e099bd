#pragma once

#include "em5/spawn/SpawnPoolManager.h"

namespace em5
{

// The simulation of a running game; the stand-in holds its spawn pools.
class GameSimulation
{
public:
    SpawnPoolManager& getSpawnPoolManager() { return mSpawnPoolManager; }

private:
    SpawnPoolManager mSpawnPoolManager;
};

} // namespace em5
