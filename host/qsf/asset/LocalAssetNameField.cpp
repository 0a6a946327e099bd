/*
 * Reads a required text field that names something from a JSON file. The checks run in order: the
 * file must be an object, the field must be text if present, and it must not be empty. Each
 * failure fills `error` and returns nothing. The ptree overload gathers the kinds into a RootField
 * and hands it to the same checks, so both forms give the same messages.
 */
#include "qsf/asset/LocalAssetNameField.h"

#include "json/JsonDocument.h"
#include "json/JsonKinds.h"

namespace qsf
{

std::optional<std::string> readNameField(const vellumrun::json::RootField& file, const std::string& field,
                                         const std::string& owner, std::string& error)
{
    using vellumrun::json::JsonKind;
    // mustBeAnObject gives an empty text for an object and the problem otherwise, which is
    // prefixed with the owner.
    if (const std::string problem = vellumrun::json::mustBeAnObject(file.fileKind); !problem.empty())
    {
        error = owner + " " + problem;
        return std::nullopt;
    }
    // The kind is checked before emptiness, so a number field reports its shown value rather than
    // the "has no" message.
    if (file.field && file.field->first != JsonKind::TEXT)
    {
        error = owner + " has a \"" + field + "\" that is not a text: " +
                vellumrun::json::shownValue(file.field->first, file.field->second);
        return std::nullopt;
    }
    // A missing field and an empty text give the same message.
    if (!file.field || file.field->second.empty())
    {
        error = owner + " has no \"" + field + "\"";
        return std::nullopt;
    }
    return file.field->second;
}

std::optional<std::string> readNameField(const boost::property_tree::ptree& file, const std::string& field,
                                         const vellumrun::json::JsonKinds& kinds, const std::string& owner,
                                         std::string& error)
{
    vellumrun::json::RootField read{kinds.of(file), std::nullopt};
    // ptree::find looks only among the file's direct children, so a nested field of that name is
    // not seen.
    if (const auto name = file.find(field); name != file.not_found())
    {
        // data() is the node's own value text; the kinds, not the text, decide whether it counts
        // as a text.
        read.field.emplace(kinds.of(name->second), name->second.data());
    }
    return readNameField(read, field, owner, error);
}

std::optional<std::string> readLocalAssetNameField(const boost::property_tree::ptree& file,
                                                   const vellumrun::json::JsonKinds& kinds,
                                                   const std::string& owner, std::string& error)
{
    return readNameField(file, "LocalAssetName", kinds, owner, error);
}

} // namespace qsf
