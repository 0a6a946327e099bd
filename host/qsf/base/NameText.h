#pragma once

#include <sstream>
#include <string>
#include <vector>

namespace qsf
{

// Lists of names as reflected properties give them: in one text, with a separator between.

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

// The words of a text, however many blanks stand between them.
inline std::vector<std::string> splitBlankSeparated(const std::string& text)
{
    std::vector<std::string> names;
    std::istringstream words(text);
    for (std::string name; words >> name;)
    {
        names.push_back(name);
    }
    return names;
}

} // namespace qsf
