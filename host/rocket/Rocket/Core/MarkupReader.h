#pragma once

#include "Rocket/Core/Element.h"

#include <pugixml.hpp>

namespace Rocket::Core
{

// Turns parsed markup into elements and elements back into markup, without recursing.
class MarkupReader
{
public:
    // Appends the element and text children of `node` to `parent`, all the way down. The
    // caller has made sure they fit below `parent`.
    static void appendChildren(Element& parent, const pugi::xml_node& node);
    // Appends one text child holding `text` unchanged.
    static void appendText(Element& parent, const String& text);
    // The markup of the children, for elements that were read from a file.
    static String serialiseChildren(const Element& element);
};

} // namespace Rocket::Core
