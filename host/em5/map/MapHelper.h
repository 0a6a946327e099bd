#pragma once

#include "qsf/base/StringHash.h"
#include "qsf/map/Map.h"

namespace em5
{

class MapHelper
{
public:
    explicit MapHelper(qsf::Map& map) : mMap(map) {}

    // The stand-in has no network objects to set up, so `buildUpEntity` changes nothing.
    qsf::Entity* createObjectByLocalPrefabAssetId(const qsf::StringHash& localAssetId, bool buildUpEntity)
    {
        static_cast<void>(buildUpEntity);
        return mMap.createObjectByLocalPrefabAssetId(localAssetId.getHash());
    }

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
