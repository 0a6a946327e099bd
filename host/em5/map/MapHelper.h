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

    // The stand-in has no network objects to set up, so `buildUpEntity` changes nothing. An
    // entity made from the name the game's spawn pools gave just before is a spawned person, shown
    // as "[SPAWN] entity <id> from <name>"; whatever this makes, that draw is spent.
    qsf::Entity* createObjectByLocalPrefabAssetId(const qsf::StringHash& localAssetId, bool buildUpEntity);

    // A combined entity stands for a vehicle that is not yet built up. Its real one is made
    // from the prefab it was made from, at its transform, with its name and its vehicle's
    // damage, and the combined one goes; shown as
    // "[ENTITY] <old> replaced by <new>". Null, with nothing changed, when the entity is not
    // on this map or its prefab is unknown.
    qsf::Entity* replaceCombinedEntityWithRealOne(qsf::Entity& combinedEntity);

private:
    qsf::Map& mMap;
};

} // namespace em5
