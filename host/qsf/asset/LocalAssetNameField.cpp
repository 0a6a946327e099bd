#include "qsf/asset/LocalAssetNameField.h"

#include "json/JsonKinds.h"

namespace qsf
{

std::optional<std::string> readNameField(const boost::property_tree::ptree& file, const std::string& field,
                                         const vellumrun::json::JsonKinds& kinds, const std::string& owner,
                                         std::string& error)
{
    if (const std::string problem = vellumrun::json::mustBeAnObject(file, kinds); !problem.empty())
    {
        error = owner + " " + problem;
        return std::nullopt;
    }
    const auto name = file.find(field);
    if (name != file.not_found() && kinds.of(name->second) != vellumrun::json::JsonKind::TEXT)
    {
        error = owner + " has a \"" + field +
                "\" that is not a text: " + vellumrun::json::shownValue(name->second, kinds);
        return std::nullopt;
    }
    if (name == file.not_found() || name->second.data().empty())
    {
        error = owner + " has no \"" + field + "\"";
        return std::nullopt;
    }
    return name->second.data();
}

std::optional<std::string> readLocalAssetNameField(const boost::property_tree::ptree& file,
                                                   const vellumrun::json::JsonKinds& kinds,
                                                   const std::string& owner, std::string& error)
{
    return readNameField(file, "LocalAssetName", kinds, owner, error);
}

} // namespace qsf
