#pragma once

#include <cstddef>
#include <string_view>

namespace Rocket::Core
{
class Element;
}

namespace script
{

// What an author document holds, as the text the scripts keep counts it: the document, a node for
// each element with its attributes and style properties, and the text of each text. The count of a
// document follows what it holds, so a walk of its elements finds what it is counted to keep.
struct DocumentWeight
{
    // An element with a few attributes: the release host holds about 44 KB for a document of 50.
    static constexpr std::size_t BYTES_PER_ELEMENT = 1024;
    static constexpr std::size_t BYTES_PER_DOCUMENT = 1024;

    // At least what the elements read from that markup hold, known before it is read so that markup
    // refused is never shown: a node for each tag and its text, once as the attributes and texts read
    // from it, and once more as the style properties read from those when it names a style.
    static std::size_t ofMarkup(std::string_view markup);
    // What the element and the elements below it hold.
    static std::size_t ofTree(const Rocket::Core::Element& root);
    // What the elements below it hold, not itself.
    static std::size_t below(const Rocket::Core::Element& element);
};

} // namespace script
