#pragma once

#include <algorithm>
#include <cstddef>
#include <locale>
#include <string>
#include <vector>

namespace qsf
{

// Lists of names as reflected properties give them: in one text, with a separator between.

// The most names one such text gives. A script sets a property on every entity of a list, and
// each name may become an object there (an action, a game logic): ten thousand names on ten
// thousand entities made 10^8. An entity's plan, logics, tags or animations are a handful.
constexpr std::size_t MAX_NAMES_PER_TEXT = 64;

struct NameList
{
    std::vector<std::string> names;
    // More names followed the ones taken.
    bool cut = false;
};

inline std::string joinNames(const std::vector<std::string>& names, char separator = ' ')
{
    std::string text;
    for (const std::string& name : names)
    {
        if (!text.empty())
        {
            text += separator;
        }
        text += name;
    }
    return text;
}

// The runs of a text between separators, at most MAX_NAMES_PER_TEXT of them; the rest of a
// longer text is not read.
template <typename IsSeparator> NameList splitNames(const std::string& text, IsSeparator isSeparator)
{
    NameList list;
    auto position = text.begin();
    while ((position = std::find_if_not(position, text.end(), isSeparator)) != text.end())
    {
        if (list.names.size() == MAX_NAMES_PER_TEXT)
        {
            list.cut = true;
            break;
        }
        const auto end = std::find_if(position, text.end(), isSeparator);
        list.names.emplace_back(position, end);
        position = end;
    }
    return list;
}

// The words of a text, however many blanks stand between them: blanks as a stream reading
// words knows them.
inline NameList splitBlankSeparated(const std::string& text)
{
    const std::locale locale;
    const auto& characters = std::use_facet<std::ctype<char>>(locale);
    return splitNames(text, [&characters](char c) { return characters.is(std::ctype_base::space, c); });
}

// The non-empty names between the separators.
inline NameList splitSeparated(const std::string& text, char separator)
{
    return splitNames(text, [separator](char c) { return c == separator; });
}

} // namespace qsf
