/*
 * Converts pugixml nodes into Element children and Elements back into markup text, each with an
 * explicit stack instead of recursion. appendChildren keeps a path of pairs, each an element and
 * the next markup node to read into it. serialiseChildren drives walkElements: its enter callback
 * writes text and opening tags, and its leave callback writes closing tags. Text and attribute
 * values share writeEscaped.
 */
#include "Rocket/Core/MarkupReader.h"

#include "Rocket/Core/ElementWalk.h"

#include <sstream>
#include <utility>
#include <vector>

namespace Rocket::Core
{

namespace
{

// Markup special characters in text and attribute values.
void writeEscaped(std::ostream& out, const String& text)
{
    for (const char c : text)
    {
        switch (c)
        {
        case '&':
            out << "&amp;";
            break;
        case '<':
            out << "&lt;";
            break;
        case '>':
            out << "&gt;";
            break;
        case '"':
            out << "&quot;";
            break;
        // Attribute values are always written in double quotes, so single quotes pass through
        // unchanged.
        default:
            out << c;
        }
    }
}

} // namespace

void MarkupReader::appendChildren(Element& parent, const pugi::xml_node& node)
{
    // The elements read so far down to the one being filled, each with its markup node.
    std::vector<std::pair<Element*, pugi::xml_node>> path{{&parent, node.first_child()}};
    while (!path.empty())
    {
        // A reference into the back pair, so advancing child below moves that element's own
        // cursor.
        auto& [element, child] = path.back();
        if (!child)
        {
            path.pop_back();
            continue;
        }
        const pugi::xml_node current = child;
        // The cursor moves on before descending, so when the new child's pair is popped its parent
        // resumes at the next sibling.
        child = child.next_sibling();
        if (current.type() == pugi::node_pcdata || current.type() == pugi::node_cdata)
        {
            appendText(*element, current.value());
            continue;
        }
        // Comments, processing instructions and other node kinds are dropped.
        if (current.type() != pugi::node_element)
        {
            continue;
        }
        auto read = std::make_unique<Element>(current.name());
        for (const pugi::xml_attribute& attribute : current.attributes())
        {
            read->SetAttribute(attribute.name(), attribute.value());
        }
        Element* appended = element->attach(std::move(read));
        // The new element becomes the one being filled; its children are read before its next
        // sibling, which keeps document order.
        path.emplace_back(appended, current.first_child());
    }
}

void MarkupReader::appendText(Element& parent, const String& text)
{
    auto node = std::make_unique<Element>("#text");
    node->SetTextContent(text);
    parent.attach(std::move(node));
}

String MarkupReader::serialiseChildren(const Element& element)
{
    std::ostringstream out;
    walkElements(
        element,
        [&](const Element& current)
        {
            // The element itself is not written, only what lies below it.
            if (&current == &element)
            {
                return Walk::INTO;
            }
            if (current.IsTextNode())
            {
                writeEscaped(out, current.mText);
                return Walk::OVER;
            }
            out << '<' << current.GetTagName();
            for (const auto& [name, value] : current.GetAttributes())
            {
                out << ' ' << name << "=\"";
                writeEscaped(out, value);
                out << '"';
            }
            // A childless element is written self-closed, as <img src="a"/>; OVER means leave is
            // never called for it, so no closing tag follows.
            if (current.GetNumChildren() == 0)
            {
                out << "/>";
                return Walk::OVER;
            }
            out << '>';
            // Markup set as it was given is written as it was given.
            if (current.mInnerRml != nullptr)
            {
                out << *current.mInnerRml << "</" << current.GetTagName() << '>';
                return Walk::OVER;
            }
            return Walk::INTO;
        },
        [&](const Element& current)
        {
            if (&current != &element)
            {
                out << "</" << current.GetTagName() << '>';
            }
        });
    return out.str();
}

} // namespace Rocket::Core
