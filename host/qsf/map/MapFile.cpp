#include "qsf/map/MapFile.h"

#include "qsf/asset/Asset.h"
#include "qsf/asset/AssetProxy.h"
#include "qsf/asset/LocalAssetNameField.h"
#include "qsf/map/Map.h"
#include "qsf/map/MapBuilding.h"
#include "qsf/map/MapReading.h"

#include "json/JsonDocument.h"

#include <boost/property_tree/json_parser.hpp>

#include <cstdint>

namespace qsf::mapfile
{

namespace
{

// What a refusal of a file that cannot be read says; its what() names the file, with the line when
// there is one.
std::string cannotBeRead(const boost::property_tree::json_parser_error& exception)
{
    return std::string("map cannot be read: ") + exception.what();
}

// The whole file, read and checked; nothing is built from it yet.
bool readMapFile(const std::filesystem::path& file, MapDescription& description, std::string& error)
{
    vellumrun::json::JsonDocument json;
    try
    {
        json.read(file.string());
    }
    catch (const boost::property_tree::json_parser_error& exception)
    {
        error = cannotBeRead(exception);
        return false;
    }
    return readMapDescription(file.string(), json, description, error);
}

} // namespace

std::optional<std::string> readLocalAssetName(const std::filesystem::path& file, std::string& error)
{
    // A mod's maps are listed when it is mounted, and most are never played: only the name is kept.
    try
    {
        return readNameField(vellumrun::json::readRootField(file.string(), "LocalAssetName"),
                             "LocalAssetName", "map " + file.string(), error);
    }
    catch (const boost::property_tree::json_parser_error& exception)
    {
        error = cannotBeRead(exception);
        return std::nullopt;
    }
}

std::optional<MapDescription> readMap(const std::filesystem::path& file, std::string& error)
{
    MapDescription description;
    if (!readMapFile(file, description, error))
    {
        return std::nullopt;
    }
    return description;
}

bool load(const std::filesystem::path& file, Map& map, std::string& error)
{
    // Callers load one map after another into the same map, each as a new game finds it.
    map.reset();
    const std::optional<MapDescription> description = readMap(file, error);
    if (!description)
    {
        return false;
    }
    buildMap(*description, Asset::UNINITIALIZED_GLOBAL_ASSET_ID, map);
    return true;
}

const Asset* findMapAsset(const std::string& localAssetName)
{
    // The asset of the name's hash may be a prefab's or an animation's.
    const Asset* asset = AssetProxy(localAssetName).getAsset();
    return asset != nullptr && asset->getType() == AssetType::MAP ? asset : nullptr;
}

namespace
{
const Asset* findMapAssetOrSay(const std::string& localAssetName, std::string& error)
{
    const Asset* asset = findMapAsset(localAssetName);
    if (asset == nullptr)
    {
        error = "no mounted mod has the map " + localAssetName;
    }
    return asset;
}
} // namespace

std::optional<MapAssetDescription> readMapAsset(const std::string& localAssetName, std::string& error)
{
    const Asset* asset = findMapAssetOrSay(localAssetName, error);
    if (asset == nullptr)
    {
        return std::nullopt;
    }
    MapAssetDescription description;
    description.globalAssetId = asset->getGlobalAssetId();
    if (!readMapFile(asset->getFilePath(), description.map, error))
    {
        return std::nullopt;
    }
    return description;
}

bool loadAsset(const std::string& localAssetName, Map& map, std::string& error)
{
    const std::optional<MapAssetDescription> description = readMapAsset(localAssetName, error);
    if (!description)
    {
        return false;
    }
    buildMap(description->map, description->globalAssetId, map);
    return true;
}

} // namespace qsf::mapfile
