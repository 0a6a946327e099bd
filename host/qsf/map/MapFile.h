#pragma once

#include "qsf/map/MapDescription.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace qsf
{

class Asset;
class Map;

// The stand-in's map format: a JSON file that names the map's local asset and lists
// its entities, each with its components and property values (text, converted by camp):
//
//     { "LocalAssetName": "demo/map/harbour",
//       "Entities": [ { "Id": 7, "Components": { "script::OpenHouseComponent": { "DefaultLayer": "2" },
//                                                "qsf::TransformComponent": { "Position": "10 0 -4",
//                                                                             "Rotation": "90 0 0" } } } ]
//       }
//
// "Id" is optional (the lowest id no entity before it has then); every entity gets a
// qsf::MetadataComponent. An optional "OrderInfos" object gives a game its order infos (see
// MapReading.cpp).
// An entity's "Skeleton" gives its mesh bones (see MapSkeleton.h).
// A transform's "Position" is "x y z" and its "Rotation" yaw, pitch and roll in degrees.
namespace mapfile
{

// The map's local asset name; empty with a message in `error` when the file cannot
// be read or names none.
std::optional<std::string> readLocalAssetName(const std::filesystem::path& file, std::string& error);

// A map asset's file read and checked whole, and the global id the map takes.
struct MapAssetDescription
{
    std::uint64_t globalAssetId = 0;
    MapDescription map;
};

// A map file that no mod need hold, read and checked whole as readMapAsset reads an asset's: a map
// of no asset, so of no global asset id. Null with a message in `error` when the file cannot be read
// or is not right.
std::optional<MapDescription> readMap(const std::filesystem::path& file, std::string& error);

// Makes `map` fresh (Map::reset), reads and checks the whole file (MapReading.h) and builds the map
// in it (MapBuilding.h); false with a message in `error`, and the map left fresh, when the file, an
// entity, a component or a property is not right.
bool load(const std::filesystem::path& file, Map& map, std::string& error);

// The map asset of that local name that a mounted mod holds; null when there is none, also when
// the name is a prefab's.
const Asset* findMapAsset(const std::string& localAssetName);

// Reads and checks the file of the map asset of that local name that a mounted mod holds, touching
// nothing else, so that a game can judge a map before it ends; null with a message in `error` when
// there is no such asset or its file cannot be read or is not right.
std::optional<MapAssetDescription> readMapAsset(const std::string& localAssetName, std::string& error);

// Reads the map asset of that local name and builds it into `map`, which takes the asset's global
// id. Unlike load it resets nothing: the caller gives a fresh map (Map::reset first when it has been
// used). False with a message in `error`, and `map` untouched, when the asset cannot be read.
bool loadAsset(const std::string& localAssetName, Map& map, std::string& error);

} // namespace mapfile
} // namespace qsf
