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

private:
    qsf::Map& mMap;
};

} // namespace em5
