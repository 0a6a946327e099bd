#pragma once

#include <pugixml.hpp>

#include <cstddef>
#include <string_view>

// GUI markup from mods and scripts is downloaded content. The GUI's elements are trees that
// a reader, a destructor or a search may walk, so every markup text the plug-ins or the host
// turn into elements is measured and refused when it nests too deep.
namespace vellumrun::markup
{

// As deep as a JSON file may nest: far above any hand-written document.
inline constexpr std::size_t MAX_NESTING_DEPTH = 512;

// Markup written into an element: a fragment of several nodes and text.
inline pugi::xml_parse_result parseFragment(pugi::xml_document& fragment, std::string_view rml)
{
    return fragment.load_buffer(rml.data(), rml.size(), pugi::parse_default | pugi::parse_fragment);
}

// The level of the deepest element or text below `root` (its children are level 1), counted
// without recursing. Comments and declarations never become elements and hold no children.
inline std::size_t levelsBelow(const pugi::xml_node& root)
{
    std::size_t deepest = 0;
    std::size_t level = 1;
    for (pugi::xml_node node = root.first_child(); node;)
    {
        const pugi::xml_node_type type = node.type();
        if ((type == pugi::node_element || type == pugi::node_pcdata || type == pugi::node_cdata) &&
            level > deepest)
        {
            deepest = level;
        }
        if (node.first_child())
        {
            node = node.first_child();
            ++level;
            continue;
        }
        while (!node.next_sibling())
        {
            node = node.parent();
            --level;
            if (node == root)
            {
                return deepest;
            }
        }
        node = node.next_sibling();
    }
    return deepest;
}

// The levels of markup as an element reads it; 0 when it does not parse, since it is then
// shown as text.
inline std::size_t fragmentLevels(std::string_view rml)
{
    pugi::xml_document fragment;
    return parseFragment(fragment, rml) ? levelsBelow(fragment) : 0;
}

} // namespace vellumrun::markup
