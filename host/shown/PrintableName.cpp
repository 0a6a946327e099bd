#include "shown/PrintableName.h"

namespace host
{

std::string printableName(std::string_view name)
{
    constexpr char HEX_DIGITS[] = "0123456789ABCDEF";
    std::string printed;
    printed.reserve(name.size());
    for (const char character : name)
    {
        const auto byte = static_cast<unsigned char>(character);
        if (character == '\n')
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

} // namespace host
