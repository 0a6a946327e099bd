#pragma once

#include <string>
#include <string_view>

namespace Rocket::Core
{
class Element;
}

namespace script
{

class KeptText;

// A script's writes into an element of a document, counted in `kept` by what each changes of what
// the document holds (DocumentWeight). Each asks the limit of the text the scripts keep for what it
// adds beyond what it replaces, and is passed over with its ERROR, changing nothing, when the scripts
// keep the most.
void writeInnerRML(KeptText& kept, Rocket::Core::Element& element, const std::string& rml,
                   std::string_view effect);
void writeAttribute(KeptText& kept, Rocket::Core::Element& element, const std::string& name,
                    const std::string& value, std::string_view effect);
void writeClass(KeptText& kept, Rocket::Core::Element& element, const std::string& name, bool add,
                std::string_view effect);

} // namespace script
