#include "Rocket/Core/MarkupReader.h"

#include <sstream>

namespace Rocket::Core
{

namespace
{

std::unique_ptr<Element> textNode(const String& text)
{
    auto node = std::make_unique<Element>("#text");
    node->SetTextContent(text);
    return node;
}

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
        default:
            out << c;
        }
    }
}

void writeElement(std::ostream& out, const Element& element)
{
    if (element.IsTextNode())
    {
        writeEscaped(out, element.GetText());
        return;
    }
    out << '<' << element.GetTagName();
    for (const auto& [name, value] : element.GetAttributes())
    {
        out << ' ' << name << "=\"";
        writeEscaped(out, value);
        out << '"';
    }
    if (element.GetNumChildren() == 0)
    {
        out << "/>";
        return;
    }
    out << '>' << element.GetInnerRML() << "</" << element.GetTagName() << '>';
}

} // namespace

void MarkupReader::appendChildren(Element& parent, const pugi::xml_node& node)
{
    for (const pugi::xml_node& child : node.children())
    {
        if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata)
        {
            parent.AppendChild(textNode(child.value()));
            continue;
        }
        if (child.type() != pugi::node_element)
        {
            continue;
        }
        auto element = std::make_unique<Element>(child.name());
        for (const pugi::xml_attribute& attribute : child.attributes())
        {
            element->SetAttribute(attribute.name(), attribute.value());
        }
        appendChildren(*element, child);
        parent.AppendChild(std::move(element));
    }
}

void MarkupReader::appendMarkup(Element& parent, const String& rml)
{
    pugi::xml_document fragment;
    const pugi::xml_parse_result result =
        fragment.load_buffer(rml.data(), rml.size(), pugi::parse_default | pugi::parse_fragment);
    if (!result)
    {
        if (!rml.empty())
        {
            parent.AppendChild(textNode(rml));
        }
        return;
    }
    appendChildren(parent, fragment);
}

String MarkupReader::serialiseChildren(const Element& element)
{
    std::ostringstream out;
    for (int index = 0; index < element.GetNumChildren(); ++index)
    {
        writeElement(out, *element.GetChild(index));
    }
    return out.str();
}

} // namespace Rocket::Core
