#pragma once

#include "scenario/runtime/DocumentationDictionary.h"
#include "scenario/runtime/Effect.h"

#include <cstddef>
#include <map>
#include <sstream>
#include <string>

namespace effects_testing
{

// An effect of a set in the factory's order: its category and its parameters as the
// documentation lists them, "type:keyword=default" joined by '|' (s string, b bool,
// i int, f float, u uint64).
struct Vocabulary
{
    std::string name;
    std::string category;
    std::string parameters;
};

// What the documentation lists of one effect: its parameters in the form above, and
// how many of each type it declares.
struct ParameterListing
{
    std::string parameters;
    std::map<std::string, int> countsByType;
};

inline ParameterListing listParameters(const script::DictionaryEntry& entry)
{
    ParameterListing listing;
    std::ostringstream listed;
    for (std::size_t index = 0; index < entry.parameters.size(); ++index)
    {
        const script::ParameterInfo& parameter = entry.parameters[index];
        const std::string letter = parameter.type == "uint64" ? "u" : parameter.type.substr(0, 1);
        listed << (index > 0 ? "|" : "") << letter << ':' << parameter.name << '=' << parameter.defaultValue;
        ++listing.countsByType[parameter.type];
    }
    listing.parameters = listed.str();
    return listing;
}

// Creates the effect through the set's factory in documentation mode and gives its
// dictionary entry; the caller owns the record.
template <typename Set> script::DictionaryEntry document(const std::string& name, script::Effect*& record)
{
    script::documentationDictionary.clear();
    script::DictionaryEntry opened;
    opened.name = name;
    script::documentationDictionary.push_back(opened);
    script::documentationMode = true;
    record = Set::CreateEffect({name});
    script::documentationMode = false;
    script::DictionaryEntry entry = script::documentationDictionary.back();
    script::documentationDictionary.clear();
    return entry;
}

} // namespace effects_testing
