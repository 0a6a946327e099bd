#pragma once

#include "Rocket/Core/Element.h"

#include <pugixml.hpp>

namespace Rocket::Core
{

// Turns parsed markup into elements.
class MarkupReader
{
public:
    // Appends the element and text children of `node` to `parent`, recursively.
    static void appendChildren(Element& parent, const pugi::xml_node& node);
    // Markup as written into `parent`'s children: a fragment of several nodes and text
    // is fine; what does not parse becomes one text child holding it unchanged.
    static void appendMarkup(Element& parent, const String& rml);
    // The markup of the children, for elements that were read from a file.
    static String serialiseChildren(const Element& element);
};

} // namespace Rocket::Core
