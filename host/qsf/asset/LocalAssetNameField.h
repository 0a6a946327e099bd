#pragma once

#include <boost/property_tree/ptree.hpp>

#include <optional>
#include <string>

namespace vellumrun::json
{
class JsonKinds;
}

namespace qsf
{

// The "LocalAssetName" of a map, prefab or event pool file: a text that is not empty. Without one,
// or with a number, true or false, null, a list or an object there, nothing, and `error` says so
// of `owner` ("map <file>", "prefab <file>"): a number would otherwise become the asset's name.
std::optional<std::string> readLocalAssetNameField(const boost::property_tree::ptree& file,
                                                   const vellumrun::json::JsonKinds& kinds,
                                                   const std::string& owner, std::string& error);

} // namespace qsf
