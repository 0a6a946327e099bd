#include "scenario/runtime/TextReading.h"

#include <boost/lexical_cast/try_lexical_convert.hpp>

#include <algorithm>
#include <cmath>
#include <limits>
#include <locale.h>

namespace script
{

// The pieces of a text split at blanks, a run of blanks counting as one separator; a
// blank at either end leaves an empty piece there, and an empty text is one empty piece.
std::vector<std::string_view> splitAtBlanks(std::string_view text)
{
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    while (true)
    {
        const std::size_t blank = text.find(' ', start);
        if (blank == std::string_view::npos)
        {
            pieces.push_back(text.substr(start));
            return pieces;
        }
        pieces.push_back(text.substr(start, blank - start));
        start = text.find_first_not_of(' ', blank);
        if (start == std::string_view::npos)
        {
            pieces.emplace_back();
            return pieces;
        }
    }
}

namespace
{

bool equalsIgnoringAsciiCase(std::string_view text, std::string_view lowerCase)
{
    return text.size() == lowerCase.size() &&
           std::equal(text.begin(), text.end(), lowerCase.begin(),
                      [](char c, char lower)
                      { return (c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c) == lower; });
}

// The spellings of infinity and NaN that a lexical cast to float takes: an optional
// sign, then "inf", "infinity", "nan" or "nan(" ... ")", in any case.
bool parseInfinityOrNan(std::string_view text, float& value)
{
    if (text.empty())
    {
        return false;
    }
    const bool negative = text.front() == '-';
    if (negative || text.front() == '+')
    {
        text.remove_prefix(1);
    }
    if (text.size() < 3)
    {
        return false;
    }
    if (equalsIgnoringAsciiCase(text.substr(0, 3), "nan"))
    {
        const std::string_view rest = text.substr(3);
        if (!rest.empty() && (rest.size() < 2 || rest.front() != '(' || rest.back() != ')'))
        {
            return false;
        }
        value = std::copysign(std::numeric_limits<float>::quiet_NaN(), negative ? -1.0f : 1.0f);
        return true;
    }
    if (equalsIgnoringAsciiCase(text, "inf") || equalsIgnoringAsciiCase(text, "infinity"))
    {
        value = negative ? -std::numeric_limits<float>::infinity() : std::numeric_limits<float>::infinity();
        return true;
    }
    return false;
}

// The length of the UTF-8 character that starts at `position`: 1 for ASCII, 2 to 4 for
// a lead byte followed by its continuation bytes, 0 where the bytes form none.
std::size_t utf8CharacterLength(std::string_view text, std::size_t position)
{
    const auto lead = static_cast<unsigned char>(text[position]);
    if (lead < 0x80)
    {
        return 1;
    }
    const std::size_t length = lead >= 0xC2 && lead <= 0xDF   ? 2
                               : lead >= 0xE0 && lead <= 0xEF ? 3
                               : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                              : 0;
    if (length == 0 || text.size() - position < length)
    {
        return 0;
    }
    for (std::size_t next = position + 1; next < position + length; ++next)
    {
        if ((static_cast<unsigned char>(text[next]) & 0xC0) != 0x80)
        {
            return 0;
        }
    }
    return length;
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

locale_t classicLocale()
{
    static const locale_t locale = newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
    return locale;
}

// A decimal number as the classic stream extraction reads it: an optional sign,
// digits with at most one point and at least one digit, then an optional exponent
// with an optional sign and at least one digit. Out of float range fails; below it
// gives zero or a subnormal value.
bool parseDecimal(std::string_view text, float& value)
{
    const std::size_t length = text.size();
    std::size_t i = 0;
    if (i < length && (text[i] == '+' || text[i] == '-'))
    {
        ++i;
    }
    bool hasDigits = false;
    while (i < length && isDigit(text[i]))
    {
        ++i;
        hasDigits = true;
    }
    if (i < length && text[i] == '.')
    {
        ++i;
        while (i < length && isDigit(text[i]))
        {
            ++i;
            hasDigits = true;
        }
    }
    if (!hasDigits)
    {
        return false;
    }
    if (i < length && (text[i] == 'e' || text[i] == 'E'))
    {
        ++i;
        if (i < length && (text[i] == '+' || text[i] == '-'))
        {
            ++i;
        }
        const std::size_t exponentStart = i;
        while (i < length && isDigit(text[i]))
        {
            ++i;
        }
        if (i == exponentStart)
        {
            return false;
        }
    }
    if (i != length)
    {
        return false;
    }
    // strtof wants a terminated text; the pattern above has vouched for every byte.
    char buffer[64];
    std::string longText;
    const char* terminated = buffer;
    if (length < sizeof(buffer))
    {
        text.copy(buffer, length);
        buffer[length] = '\0';
    }
    else
    {
        longText.assign(text);
        terminated = longText.c_str();
    }
    char* end = nullptr;
    const float parsed = strtof_l(terminated, &end, classicLocale());
    if (end != terminated + length || std::isinf(parsed))
    {
        return false;
    }
    value = parsed;
    return true;
}

} // namespace

std::string_view sharedNameSpelling(std::string_view name, std::string& respelled)
{
    // Nothing is copied until a sign needs its lead byte: a UTF-8 name costs one pass.
    bool changed = false;
    for (std::size_t position = 0; position < name.size();)
    {
        const std::size_t length = utf8CharacterLength(name, position);
        const bool loneSign = length == 0 && name[position] == '\xA7';
        if (loneSign && !changed)
        {
            respelled.assign(name.substr(0, position));
            changed = true;
        }
        if (loneSign)
        {
            respelled += SECTION_SIGN;
        }
        else if (changed)
        {
            respelled += name.substr(position, std::max<std::size_t>(length, 1));
        }
        position += std::max<std::size_t>(length, 1);
    }
    return changed ? std::string_view(respelled) : name;
}

bool convertsToFloat(std::string_view text, float& value)
{
    return parseInfinityOrNan(text, value) || parseDecimal(text, value);
}

bool convertsToEntityIds(std::string_view text, std::vector<std::uint64_t>& ids)
{
    ids.clear();
    for (const std::string_view piece : splitAtBlanks(text))
    {
        std::uint64_t id = 0;
        if (!boost::conversion::try_lexical_convert(piece.data(), piece.size(), id))
        {
            return false;
        }
        ids.push_back(id);
    }
    return true;
}

bool stringVariableReference(std::string_view text, std::string_view& name)
{
    if (text.find("svar(") == std::string_view::npos)
    {
        return false;
    }
    name = text.substr(5);
    return true;
}

} // namespace script
