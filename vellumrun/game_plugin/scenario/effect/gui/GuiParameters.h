/*
 * Brings the record readers into script::gui and gives the GUI effects one wording and one default
 * for the parameters they share, so changing a text here changes every effect that uses it.
 */
#pragma once

#include "scenario/runtime/RecordReaders.h"

// The texts several GUI effects declare alike.
namespace script::gui
{

using records::newRecord;
using records::readFlag;
using records::readText;
using records::Tokens;

inline constexpr const char* UNIQUE_ID_DESCRIPTION = "Each RML File should have a unique Id";
inline constexpr const char* ELEMENT_ID_DESCRIPTION = "Id of the element which sould be affected";
inline constexpr const char* SHOW_OR_HIDE_DESCRIPTION = "Show or hide the affected element";
inline constexpr const char* ATTRIBUTE_NAME_DESCRIPTION =
    "The name of the attribute. </br>Most used ones are \"src\" and \"style\"";
inline constexpr const char* ATTRIBUTE_VALUE_DESCRIPTION =
    "The value of the attribute.e.g. \"height: 60px;\"";
inline constexpr const char* SHOWN_DESCRIPTION = "value which decides if it is shown or hidden";

// Reads the Unique Id token at index, with "-1" as the default.
inline std::string readUniqueId(const Tokens& tokens, std::int32_t index)
{
    return readText(tokens, index, "-1", "Unique Id", UNIQUE_ID_DESCRIPTION);
}

// Does the same for an element id, with "no_element" as the default.
inline std::string readElementId(const Tokens& tokens, std::int32_t index)
{
    return readText(tokens, index, "no_element", "ElementId", ELEMENT_ID_DESCRIPTION);
}

} // namespace script::gui
