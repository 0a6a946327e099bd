#pragma once

#include <boost/property_tree/ptree.hpp>

#include <optional>
#include <string>

namespace vellumrun::json
{
class JsonKinds;
struct RootField;
} // namespace vellumrun::json

namespace qsf
{

// The field of that name of a JSON file that names something, such as a spawn pool's "SpawnPool":
// a text that is not empty. Without one, or with a number, true or false, null, a list or an
// object there, nothing, and `error` says so of `owner` ("spawn pool <file>"): a number would
// otherwise become the name. A file that is no object has no fields: "<owner> must be an object,
// not a list".
std::optional<std::string> readNameField(const boost::property_tree::ptree& file, const std::string& field,
                                         const vellumrun::json::JsonKinds& kinds, const std::string& owner,
                                         std::string& error);

// The same, of a file whose top value and field alone were read (vellumrun::json::readRootField).
std::optional<std::string> readNameField(const vellumrun::json::RootField& file, const std::string& field,
                                         const std::string& owner, std::string& error);

// The "LocalAssetName" of a map, prefab or event pool file, as readNameField reads it, for
// `owner` "map <file>", "prefab <file>", ...
std::optional<std::string> readLocalAssetNameField(const boost::property_tree::ptree& file,
                                                   const vellumrun::json::JsonKinds& kinds,
                                                   const std::string& owner, std::string& error);

} // namespace qsf
