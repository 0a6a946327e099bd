/*
 * Estimates in bytes what a document's elements hold. A text node counts its text. Any other
 * element counts BYTES_PER_ELEMENT plus the lengths of its attribute and inline-property names and
 * values. ofTree sums this over a walk, below drops the root's own share, and ofMarkup estimates
 * from markup before it is parsed.
 */
#include "gui/DocumentWeight.h"

#include "Rocket/Core/Element.h"
#include "Rocket/Core/ElementWalk.h"

#include <algorithm>

namespace script
{

namespace
{

std::size_t ofElement(const Rocket::Core::Element& element)
{
    if (element.IsTextNode())
    {
        return element.GetText().size();
    }
    std::size_t bytes = DocumentWeight::BYTES_PER_ELEMENT;
    for (const auto& [name, value] : element.GetAttributes())
    {
        bytes += name.size() + value.size();
    }
    for (const auto& [name, value] : element.GetInlineProperties())
    {
        bytes += name.size() + value.size();
    }
    return bytes;
}

} // namespace

std::size_t DocumentWeight::ofMarkup(std::string_view markup)
{
    const auto tags = static_cast<std::size_t>(std::count(markup.begin(), markup.end(), '<'));
    const bool styled = markup.find("style") != std::string_view::npos;
    // For example, "<p style='a'>x</p>" has 18 characters, two '<' and names a style, giving 2*18
    // + 2*1024 = 2084. Any '<' or "style" in plain text counts too.
    return (styled ? 2 : 1) * markup.size() + tags * BYTES_PER_ELEMENT;
}

std::size_t DocumentWeight::ofTree(const Rocket::Core::Element& root)
{
    std::size_t bytes = 0;
    Rocket::Core::walkElements(root,
                               [&bytes](const Rocket::Core::Element& element)
                               {
                                   bytes += ofElement(element);
                                   return Rocket::Core::Walk::INTO;
                               });
    return bytes;
}

std::size_t DocumentWeight::below(const Rocket::Core::Element& element)
{
    // The walk counts the element itself, so removing its share leaves only what lies below it.
    return ofTree(element) - ofElement(element);
}

} // namespace script
