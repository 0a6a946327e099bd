#pragma once

#include "scenario/runtime/Effect.h"
#include "scenario/runtime/Parameter.h"
#include "scenario/runtime/ParameterReader.h"

#include <cstdint>
#include <string>
#include <vector>

// What every condition and effect factory uses: a new record with its documentation texts, and the
// readers with the effect sets' conventions. The set's table sets the record's name.
namespace script::records
{

using Tokens = std::vector<std::string>;

template <typename Record> Record* newRecord(const char* category, const char* description)
{
    auto* record = new Record();
    record->category = category;
    record->description = description;
    return record;
}

inline std::string readText(const Tokens& tokens, std::int32_t index, const char* defaultValue,
                            const char* keyword, const char* description)
{
    return getParameter<std::string>(tokens, index, defaultValue, keyword, description);
}

// Most flags carry no description in the documentation; the few that explain themselves pass one.
inline bool readFlag(const Tokens& tokens, std::int32_t index, bool defaultValue, const char* keyword,
                     const char* description = "")
{
    return getParameter<bool>(tokens, index, defaultValue, keyword, description);
}

inline int readInt(const Tokens& tokens, std::int32_t index, int defaultValue, const char* keyword,
                   const char* description)
{
    return getParameter<int>(tokens, index, defaultValue, keyword, description);
}

inline float readFloat(const Tokens& tokens, std::int32_t index, float defaultValue, const char* keyword,
                       const char* description)
{
    return getParameter<float>(tokens, index, defaultValue, keyword, description);
}

inline uint64 readId(const Tokens& tokens, std::int32_t index, uint64 defaultValue, const char* keyword,
                     const char* description)
{
    return getParameter<uint64>(tokens, index, defaultValue, keyword, description);
}

} // namespace script::records
