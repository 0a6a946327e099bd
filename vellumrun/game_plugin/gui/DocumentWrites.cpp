#include "gui/DocumentWrites.h"

#include "gui/DocumentWeight.h"
#include "scenario/runtime/EffectWeights.h"
#include "scenario/runtime/KeptText.h"
#include "scenario/runtime/UpdateBudget.h"

#include "Rocket/Core/Element.h"
#include "markup/InlineStyle.h"

#include <map>
#include <string>
#include <string_view>
#include <utility>

// Each write counts what it changes of what the document holds, so a document's count stays what a
// walk of it finds.
namespace script
{

namespace
{

using Texts = std::map<std::string, std::string>;

// What the text of that name among an element's attributes or style properties holds: its name and
// value, or nothing.
std::size_t ofText(const Texts& texts, const std::string& name)
{
    const auto found = texts.find(name);
    return found != texts.end() ? name.size() + found->second.size() : 0;
}

// What the element's attribute of that name and the style properties it declares hold now, and what
// they are to hold once it is written.
std::pair<std::size_t, std::size_t> ofAttribute(const Rocket::Core::Element& element, const std::string& name,
                                                const std::string& value)
{
    std::size_t now = ofText(element.GetAttributes(), name);
    std::size_t then = name.size() + value.size();
    if (name == "style")
    {
        // The style's properties join what the element has: a later one of the same name wins.
        std::map<std::string, std::string_view> declared;
        vellumrun::markup::forEachDeclaration(value, [&declared](std::string property, std::string_view text)
                                              { declared[std::move(property)] = text; });
        for (const auto& [property, text] : declared)
        {
            now += ofText(element.GetInlineProperties(), property);
            then += property.size() + text.size();
        }
    }
    return {now, then};
}

} // namespace

void writeInnerRML(KeptText& kept, Rocket::Core::Element& element, const std::string& rml,
                   std::string_view effect)
{
    const std::size_t replaced = DocumentWeight::below(element);
    if (UpdateBudget& budget = UpdateBudget::get();
        !budget.mayKeepText(effect, DocumentWeight::ofMarkup(rml), replaced) ||
        !budget.takeText(effect, rml.size()))
    {
        return;
    }
    element.SetInnerRML(rml);
    // Parsing grows with the markup, as a markup file's load does.
    spendWork(Work::MARKUP_BYTES, rml.size());
    // Asked for at least what it holds; counted for what it holds.
    kept.change(DocumentWeight::below(element), replaced);
}

void writeAttribute(KeptText& kept, Rocket::Core::Element& element, const std::string& name,
                    const std::string& value, std::string_view effect)
{
    const auto [now, then] = ofAttribute(element, name, value);
    if (UpdateBudget& budget = UpdateBudget::get();
        budget.mayKeepText(effect, then, now) && budget.takeText(effect, name.size() + value.size()))
    {
        element.SetAttribute(name, value);
        kept.change(then, now);
    }
}

void writeClass(KeptText& kept, Rocket::Core::Element& element, const std::string& name, bool add,
                std::string_view effect)
{
    // The element writes its class names, blank-separated, into this attribute.
    const std::string attribute = "class";
    const std::size_t now = ofText(element.GetAttributes(), attribute);
    // At most the names there are, with a blank and the name when it is added.
    const std::size_t most = attribute.size() + element.GetClassNames().size() + (add ? 1 + name.size() : 0);
    if (UpdateBudget::get().mayKeepText(effect, most, now))
    {
        element.SetClass(name, add);
        kept.change(ofText(element.GetAttributes(), attribute), now);
    }
}

} // namespace script
