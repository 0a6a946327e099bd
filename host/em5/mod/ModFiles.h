#pragma once

#include <boost/property_tree/ptree.hpp>

#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace vellumrun::json
{
class JsonKinds;
}

namespace em5
{

// A mod's JSON file, depth-checked, with the kinds of its values; false with "<what> cannot be
// read: ..." in `error`.
bool readModFile(const std::filesystem::path& file, boost::property_tree::ptree& tree,
                 vellumrun::json::JsonKinds& kinds, const std::string& what, std::string& error);

// Whether each member of a JSON object of a mod's file has one of the `known` names, each once;
// false with "<where> has an unknown key ..." or "<where> has the key ... twice" in `error`.
bool checkModFileKeys(const boost::property_tree::ptree& object,
                      std::initializer_list<std::string_view> known, const std::string& where,
                      std::string& error);

// The member of that name when it is a JSON list, in `list` (null when there is none); false with
// "<where>: "<name>" must be <listOf>, not <the kind given>" in `error` when it is no list: an
// empty text or object would otherwise read as an empty list.
bool findList(const boost::property_tree::ptree& object, const std::string& name,
              const vellumrun::json::JsonKinds& kinds, const std::string& where, const std::string& listOf,
              const boost::property_tree::ptree*& list, std::string& error);

// The texts of a JSON list (see findList) of non-empty texts (an empty list gives none), added to
// `texts`; false with "<mustBe>, and item 2 is not one" in `error` when an item is anything else:
// a number, true or null would otherwise be taken as the name "5", "true" or "null".
bool readTextList(const boost::property_tree::ptree& list, const vellumrun::json::JsonKinds& kinds,
                  const std::string& mustBe, std::vector<std::string>& texts, std::string& error);

// The text of the child of that name; empty when there is none or it is not a text.
std::string childText(const boost::property_tree::ptree& tree, const std::string& name);

} // namespace em5
