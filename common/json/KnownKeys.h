#pragma once

#include <boost/property_tree/ptree.hpp>

#include <algorithm>
#include <initializer_list>
#include <string>
#include <string_view>

namespace vellumrun::json
{

// Empty when each member of the JSON object has one of the `known` names; else, for the first
// that has none, "has an unknown key "K" (known: A, B, C)". A reader that passed over a misspelt
// key would leave out what it holds without a word.
inline std::string checkKnownKeys(const boost::property_tree::ptree& object,
                                  std::initializer_list<std::string_view> known)
{
    for (const auto& [key, value] : object)
    {
        if (std::find(known.begin(), known.end(), key) != known.end())
        {
            continue;
        }
        std::string names;
        for (const std::string_view name : known)
        {
            names += (names.empty() ? "" : ", ") + std::string(name);
        }
        return "has an unknown key \"" + key + "\" (known: " + names + ")";
    }
    return {};
}

} // namespace vellumrun::json
