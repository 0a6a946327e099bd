/*
 * Escapes text so that it always prints as one line, through one shared escaper used in two modes.
 * printableName also escapes backslashes, so every escaped name maps back to exactly one name.
 * printableLine keeps tabs and backslashes as they are. printTaggedLine writes "[tag] text" and
 * escapes only when the text holds a control character other than a tab.
 */
#include "shown/PrintableName.h"

#include <algorithm>

namespace host
{

namespace
{

bool isControlCharacter(char character)
{
    const auto byte = static_cast<unsigned char>(character);
    return byte < 0x20 || byte == 0x7F;
}

std::string escapeControlCharacters(std::string_view text, bool keepTabsAndBackslashes)
{
    constexpr char HEX_DIGITS[] = "0123456789ABCDEF";
    std::string printed;
    printed.reserve(text.size());
    for (const char character : text)
    {
        const auto byte = static_cast<unsigned char>(character);
        // This is checked before the other cases, so in line mode a tab does not become \x09 and a
        // backslash is not doubled.
        if (keepTabsAndBackslashes && (character == '\t' || character == '\\'))
        {
            printed += character;
        }
        else if (character == '\n')
        {
            printed += "\\n";
        }
        else if (character == '\\')
        {
            printed += "\\\\";
        }
        else if (isControlCharacter(character))
        {
            printed += "\\x";
            // The high nibble comes first and then the low one, so byte 0x1B gives \x1B.
            printed += HEX_DIGITS[byte >> 4];
            printed += HEX_DIGITS[byte & 0xF];
        }
        else
        {
            printed += character;
        }
    }
    return printed;
}

} // namespace

std::string printableName(std::string_view name)
{
    return escapeControlCharacters(name, false);
}

std::string printableLine(std::string_view text)
{
    return escapeControlCharacters(text, true);
}

void printTaggedLine(std::ostream& out, std::string_view tag, std::string_view text)
{
    out << '[' << tag << "] ";
    // Nearly every line holds nothing to escape: it is written as it is, without a copy.
    const bool plain =
        std::none_of(text.begin(), text.end(),
                     [](const char character) { return character != '\t' && isControlCharacter(character); });
    // A backslash alone does not make a line need escaping, because printableLine would keep it
    // anyway.
    if (plain)
    {
        out << text << '\n';
    }
    else
    {
        out << printableLine(text) << '\n';
    }
}

} // namespace host
