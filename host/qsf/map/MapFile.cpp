#include "qsf/map/MapFile.h"

#include "qsf/asset/Asset.h"
#include "qsf/asset/AssetProxy.h"
#include "qsf/asset/LocalAssetNameField.h"
#include "qsf/map/Map.h"
#include "qsf/map/MapBuilding.h"
#include "qsf/map/MapReading.h"

#include "json/JsonKinds.h"

#include <boost/property_tree/json_parser.hpp>
#include <boost/property_tree/ptree.hpp>

#include <cstdint>

namespace qsf::mapfile
{

namespace
{

using boost::property_tree::ptree;
using vellumrun::json::JsonKinds;

bool readTree(const std::filesystem::path& file, ptree& tree, JsonKinds& kinds, std::string& error)
{
    try
    {
        vellumrun::json::readJsonFile(file.string(), tree, kinds);
        return true;
    }
    catch (const boost::property_tree::json_parser_error& exception)
    {
        // Its what() names the file, with the line when there is one.
        error = std::string("map cannot be read: ") + exception.what();
        return false;
    }
}

// The whole file, read and checked; nothing is built from it yet.
bool readMapFile(const std::filesystem::path& file, MapDescription& description, std::string& error)
{
    ptree tree;
    JsonKinds kinds;
    return readTree(file, tree, kinds, error) &&
           readMapDescription(file.string(), tree, kinds, description, error);
}

} // namespace

std::optional<std::string> readLocalAssetName(const std::filesystem::path& file, std::string& error)
{
    ptree tree;
    JsonKinds kinds;
    if (!readTree(file, tree, kinds, error))
    {
        return std::nullopt;
    }
    return readLocalAssetNameField(tree, kinds, "map " + file.string(), error);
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
