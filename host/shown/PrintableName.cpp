#include "shown/PrintableName.h"

namespace host
{

namespace
{

std::string escapeControlCharacters(std::string_view text, bool keepTabsAndBackslashes)
{
    constexpr char HEX_DIGITS[] = "0123456789ABCDEF";
    std::string printed;
    printed.reserve(text.size());
    for (const char character : text)
    {
        const auto byte = static_cast<unsigned char>(character);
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
        else if (byte < 0x20 || byte == 0x7F)
        {
            printed += "\\x";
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
    out << '[' << tag << "] " << printableLine(text) << '\n';
}

} // namespace host
