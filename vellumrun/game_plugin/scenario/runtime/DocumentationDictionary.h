#pragma once

#include <string>
#include <vector>

namespace script
{

// One parameter as a factory declares it, for the documentation export.
struct ParameterInfo
{
    std::string type = "string";
    std::string name;
    std::string defaultValue;
    std::string description;
};

// One condition or effect with its parameters in the order its factory reads them.
struct DictionaryEntry
{
    std::string name;
    std::vector<ParameterInfo> parameters;
    // Written by the export; false until then so a copy never reads an unset value.
    bool isCondition = false;
    std::string description;
    std::string category;
};

// The order of the HTML tables: conditions first, then by category, then by name
// (texts byte by byte).
inline bool operator<(const DictionaryEntry& left, const DictionaryEntry& right)
{
    if (left.isCondition != right.isCondition)
    {
        return left.isCondition;
    }
    if (left.category != right.category)
    {
        return left.category < right.category;
    }
    return left.name < right.name;
}

// While set, the parameter readers record each declaration into the last entry of
// the dictionary instead of reading a token. The export sets and clears it.
extern bool documentationMode;
extern std::vector<DictionaryEntry> documentationDictionary;

} // namespace script
