/*
 * Shared readers for mods' JSON files that return false with an error text instead of throwing.
 * They work on a boost property tree together with a JsonKinds table, because the tree stores
 * every value as text and loses its JSON kind.
 */
#include "em5/mod/ModFiles.h"

#include "json/CheckedJson.h"
#include "json/JsonKinds.h"
#include "json/KnownKeys.h"

#include <boost/property_tree/json_parser.hpp>

namespace em5
{

bool readModFile(const std::filesystem::path& file, boost::property_tree::ptree& tree,
                 vellumrun::json::JsonKinds& kinds, const std::string& what, std::string& error)
{
    try
    {
        // Only json_parser_error becomes an error text; any other exception passes on to the
        // caller.
        vellumrun::json::readJsonFile(file.string(), tree, kinds);
        return true;
    }
    catch (const boost::property_tree::json_parser_error& exception)
    {
        error = what + " cannot be read: " + std::string(exception.what());
        return false;
    }
}

bool checkModFileKeys(const boost::property_tree::ptree& object,
                      std::initializer_list<std::string_view> known, const std::string& where,
                      std::string& error)
{
    if (std::string problem = vellumrun::json::checkKnownKeys(object, known); !problem.empty())
    {
        error = where + " " + problem;
        return false;
    }
    return true;
}

bool findList(const boost::property_tree::ptree& object, const std::string& name,
              const vellumrun::json::JsonKinds& kinds, const std::string& where, const std::string& listOf,
              const boost::property_tree::ptree*& list, std::string& error)
{
    const auto found = object.find(name);
    // A missing member is not an error: `list` is null and the result is true, so callers must
    // check `list`.
    list = found != object.not_found() ? &found->second : nullptr;
    if (list != nullptr && kinds.of(*list) != vellumrun::json::JsonKind::LIST)
    {
        error = where + ": \"" + name + "\" must be " + listOf + ", not " +
                vellumrun::json::kindName(kinds.of(*list));
        return false;
    }
    return true;
}

bool readTextList(const boost::property_tree::ptree& list, const vellumrun::json::JsonKinds& kinds,
                  const std::string& mustBe, std::vector<std::string>& texts, std::string& error)
{
    // Read into place, not into a copy first: a pool lists millions of names.
    const std::size_t before = texts.size();
    texts.reserve(before + list.size());
    for (const auto& [key, item] : list)
    {
        // A JSON list's members have no keys.
        if (!key.empty() || kinds.of(item) != vellumrun::json::JsonKind::TEXT || item.data().empty())
        {
            // Items count from 1 within this list: with 5 names already in texts and the third
            // item bad, texts.size() - before is 2 and the message says item 3.
            error = mustBe + ", and item " + std::to_string(texts.size() - before + 1) + " is not one";
            // Drops this list's items that were already added, so on failure texts holds only what
            // it held before the call.
            texts.resize(before);
            return false;
        }
        texts.push_back(item.data());
    }
    return true;
}

std::string childText(const boost::property_tree::ptree& tree, const std::string& name)
{
    const auto found = tree.find(name);
    // A child with children of its own is an object or a list, so only a leaf gives its text.
    return found != tree.not_found() && found->second.empty() ? found->second.data() : std::string();
}

} // namespace em5
