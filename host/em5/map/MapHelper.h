#pragma once

#include "qsf/base/StringHash.h"
#include "qsf/map/Map.h"

namespace em5
{

class Player;

class MapHelper
{
public:
    // Moves the player's camera to look at the entity. The stand-in's one camera is the main
    // camera of the game's window: it keeps its rotation and comes to stand FLY_DISTANCE world
    // units before the entity's position, at once whatever `option` says, shown as
    // "[CAMERA] flown to entity <id>: <pose of the camera>". Nothing happens without a player
    // or a main camera.
    static void flyCameraToEntity(const qsf::Entity& entity, Player* player, bool option);
    static constexpr float FLY_DISTANCE = 20.0f;

    explicit MapHelper(qsf::Map& map) : mMap(map) {}

    // The stand-in has no network objects to set up, so `buildUpEntity` changes nothing.
    qsf::Entity* createObjectByLocalPrefabAssetId(const qsf::StringHash& localAssetId, bool buildUpEntity)
    {
        static_cast<void>(buildUpEntity);
        return mMap.createObjectByLocalPrefabAssetId(localAssetId.getHash());
    }

private:
    qsf::Map& mMap;
};

} // namespace em5
