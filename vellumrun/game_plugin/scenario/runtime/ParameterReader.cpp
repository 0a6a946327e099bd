/*
 * Reads one typed parameter from a command's tokens, or in documentation mode records its type,
 * name, default and description instead. getParameter picks the token with tokenAt and converts it
 * with boost::lexical_cast. It falls back to the default on a missing token or a failed
 * conversion, and bool has its own exact-text rules. The template is defined only here, so only
 * the explicitly instantiated types and the bool specialization link.
 */
#include "scenario/runtime/ParameterReader.h"

#include "plugin/Log.h"
#include "scenario/runtime/DocumentationDictionary.h"

#include <boost/lexical_cast.hpp>

#include <cstddef>
#include <type_traits>
#include <utility>

namespace script
{

namespace
{

// The type's name as the documentation shows it; any other type stops compilation at the
// static_assert.
template <typename T> constexpr const char* typeText()
{
    if constexpr (std::is_same_v<T, std::string>)
    {
        return "string";
    }
    else if constexpr (std::is_same_v<T, bool>)
    {
        return "bool";
    }
    else if constexpr (std::is_same_v<T, int>)
    {
        return "int";
    }
    else if constexpr (std::is_same_v<T, float>)
    {
        return "float";
    }
    else
    {
        static_assert(std::is_same_v<T, uint64>, "no parameter reader for this type");
        return "uint64";
    }
}

// The default as documentation text; a value that lexical_cast cannot render is recorded as empty
// instead of throwing.
template <typename T> std::string defaultAsText(const T& value)
{
    if constexpr (std::is_same_v<T, std::string>)
    {
        return value;
    }
    else if constexpr (std::is_same_v<T, bool>)
    {
        return value ? "true" : "false";
    }
    else
    {
        try
        {
            return boost::lexical_cast<std::string>(value);
        }
        catch (const boost::bad_lexical_cast&)
        {
            return {};
        }
    }
}

template <typename T>
void recordDeclaration(const T& defaultValue, std::string_view name, std::string_view description)
{
    // The export opens the entry before it runs a factory; a factory run in
    // documentation mode without one has nowhere to record and reads nothing.
    if (documentationDictionary.empty())
    {
        return;
    }
    ParameterInfo info;
    info.type = typeText<T>();
    info.name = name;
    info.defaultValue = defaultAsText(defaultValue);
    info.description = description;
    // The parameter joins the most recently opened entry, in the order the factory reads its
    // parameters.
    documentationDictionary.back().parameters.push_back(std::move(info));
}

const std::string* tokenAt(const std::vector<std::string>& tokens, std::int32_t index)
{
    // Negative and past-the-end indexes both mean missing: with three tokens, index 3 gives null.
    if (index < 0 || tokens.size() <= static_cast<std::size_t>(index))
    {
        return nullptr;
    }
    return &tokens[static_cast<std::size_t>(index)];
}

} // namespace

template <typename T>
T getParameter(const std::vector<std::string>& tokens, std::int32_t index, T defaultValue,
               std::string_view name, std::string_view description)
{
    // No token is read in this mode, so the default comes back whatever the tokens hold.
    if (documentationMode)
    {
        recordDeclaration(defaultValue, name, description);
        return defaultValue;
    }
    const std::string* token = tokenAt(tokens, index);
    if (token == nullptr)
    {
        return defaultValue;
    }
    if constexpr (std::is_same_v<T, std::string>)
    {
        return *token;
    }
    else
    {
        try
        {
            return boost::lexical_cast<T>(*token);
        }
        catch (const boost::bad_lexical_cast&)
        {
            // The offending token is logged on its own line before the message naming the property
            // and the default used.
            VELLUMRUN_LOG(qsf::LOG_INFO, *token);
            VELLUMRUN_LOG(qsf::LOG_INFO,
                          "Cant cast your property: " << name << ". Using " << defaultValue << ".");
            return defaultValue;
        }
    }
}

// Other files see only the declaration, so these lines are what let them call the four types.
template int getParameter<int>(const std::vector<std::string>&, std::int32_t, int, std::string_view,
                               std::string_view);
template float getParameter<float>(const std::vector<std::string>&, std::int32_t, float, std::string_view,
                                   std::string_view);
template uint64 getParameter<uint64>(const std::vector<std::string>&, std::int32_t, uint64, std::string_view,
                                     std::string_view);
template std::string getParameter<std::string>(const std::vector<std::string>&, std::int32_t, std::string,
                                               std::string_view, std::string_view);

template <>
bool getParameter<bool>(const std::vector<std::string>& tokens, std::int32_t index, bool defaultValue,
                        std::string_view name, std::string_view description)
{
    if (documentationMode)
    {
        recordDeclaration(defaultValue, name, description);
        return defaultValue;
    }
    const std::string* token = tokenAt(tokens, index);
    if (token == nullptr)
    {
        return defaultValue;
    }
    // Only exact text counts: "1", "True" or "yes" fall through to the default.
    if (*token == "false")
    {
        return false;
    }
    if (*token == "true")
    {
        return true;
    }
    // An unnamed read fails silently and gives the default.
    if (!name.empty())
    {
        VELLUMRUN_LOG(qsf::LOG_INFO, "Boolvalue: " << name << " cant be read.|" << *token << "|");
    }
    return defaultValue;
}

} // namespace script
