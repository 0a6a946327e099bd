#pragma once

#include <boost/property_tree/ptree.hpp>

#include <algorithm>
#include <initializer_list>
#include <string>
#include <string_view>

namespace vellumrun::json
{

// Empty when no two members of the JSON object share a name; else, for the first that does, "has
// the key "K" twice". The tree keeps both, and a reader that looks the key up finds the first only.
inline std::string keyTwice(std::string_view key)
{
    return "has the key \"" + std::string(key) + "\" twice";
}

inline std::string checkKeysOnce(const boost::property_tree::ptree& object)
{
    for (const auto& [key, value] : object)
    {
        if (object.count(key) > 1)
        {
            return keyTwice(key);
        }
    }
    return {};
}

// What checkKnownKeys says of a key that is none of the `known` names.
inline std::string unknownKey(std::string_view key, std::initializer_list<std::string_view> known)
{
    std::string names;
    for (const std::string_view name : known)
    {
        names += (names.empty() ? "" : ", ") + std::string(name);
    }
    return "has an unknown key \"" + std::string(key) + "\" (known: " + names + ")";
}

// Empty when each member of the JSON object has one of the `known` names, each once; else, for the
// first that has none, "has an unknown key "K" (known: A, B, C)", or what checkKeysOnce says. A
// reader that passed over a misspelt key would leave out what it holds without a word.
inline std::string checkKnownKeys(const boost::property_tree::ptree& object,
                                  std::initializer_list<std::string_view> known)
{
    for (const auto& [key, value] : object)
    {
        if (std::find(known.begin(), known.end(), key) != known.end())
        {
            continue;
        }
        return unknownKey(key, known);
    }
    return checkKeysOnce(object);
}

} // namespace vellumrun::json
