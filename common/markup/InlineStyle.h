#pragma once

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

namespace vellumrun::markup
{

// Calls declare(property, value) for each "property: value" declaration of an inline style text, in
// order: the property lower-cased, both trimmed. A declaration without a colon, a property or a value
// declares nothing. The GUI keeps what an element's style declares, and what the scripts write into
// their documents is counted by the same reading.
template <typename Declare> void forEachDeclaration(std::string_view style, Declare&& declare)
{
    constexpr std::string_view BLANKS = " \t\r\n";
    const auto trimmed = [BLANKS](std::string_view text)
    {
        const std::size_t first = text.find_first_not_of(BLANKS);
        return first == std::string_view::npos
                   ? std::string_view()
                   : text.substr(first, text.find_last_not_of(BLANKS) - first + 1);
    };
    std::size_t start = 0;
    while (start < style.size())
    {
        const std::size_t end = std::min(style.find(';', start), style.size());
        const std::string_view declaration = style.substr(start, end - start);
        if (const std::size_t colon = declaration.find(':'); colon != std::string_view::npos)
        {
            std::string property(trimmed(declaration.substr(0, colon)));
            const std::string_view value = trimmed(declaration.substr(colon + 1));
            if (!property.empty() && !value.empty())
            {
                std::transform(property.begin(), property.end(), property.begin(),
                               [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
                declare(std::move(property), value);
            }
        }
        start = end + 1;
    }
}

} // namespace vellumrun::markup
