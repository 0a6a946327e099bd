#pragma once

#include "gui/DocumentWrites.h"
#include "scenario/runtime/KeptText.h"

#include "qsf/gui/GuiContext.h"
#include "qsf/gui/GuiDocument.h"

#include "Rocket/Core/EventListener.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace script
{

// One document a script opened from its mod, kept by the registry under the unique id
// the script chose. Clicks on its elements fire the triggers connected to them. What it
// holds counts as text the scripts keep, from its load until it goes.
class GuiInstance : private qsf::GuiDocument, public Rocket::Core::EventListener
{
public:
    // Not changed once loaded: what the document is counted to keep includes it.
    std::string uniqueId = "-1";

    // Loads the file and shows the document, also when the file could not be loaded.
    GuiInstance(qsf::GuiContext& context, std::string rmlFile, std::string id);
    ~GuiInstance() override;

    // Null when the document has no element of that id.
    Rocket::Core::Element* FindElement(std::string elementId);
    bool IsVisible() const { return isVisible(); }
    void SetVisible(bool show) { setVisible(show); }
    // Shows or hides the element, in the vocabulary of the host's own documents; a script's
    // write (WriteAttribute).
    void ShowElement(Rocket::Core::Element* element, bool show, std::string_view effect);

    // A script's writes into one of the document's elements, counted by the document (DocumentWrites.h).
    void WriteInnerRML(Rocket::Core::Element& element, const std::string& rml, std::string_view effect)
    {
        writeInnerRML(mKept, element, rml, effect);
    }
    void WriteAttribute(Rocket::Core::Element& element, const std::string& name, const std::string& value,
                        std::string_view effect)
    {
        writeAttribute(mKept, element, name, value, effect);
    }
    void WriteClass(Rocket::Core::Element& element, const std::string& name, bool add,
                    std::string_view effect)
    {
        writeClass(mKept, element, name, add, effect);
    }

    // What the document holds, found by a walk of its elements (DocumentWeight).
    std::size_t HeldBytes() const;
    // What it is counted to keep; HeldBytes() while nothing but the scripts' writes changes it.
    std::size_t KeptBytes() const { return mKept.bytes(); }

    void processEvent(const std::string& value, Rocket::Core::Event& event) override;
    void ProcessEvent(Rocket::Core::Event& event) override;

private:
    KeptText mKept;
};

} // namespace script
