#pragma once

#include "qsf/gui/GuiContext.h"
#include "qsf/gui/GuiDocument.h"

#include "Rocket/Core/EventListener.h"

#include <string>

namespace script
{

// One document a script opened from its mod, kept by the registry under the unique id
// the script chose. Clicks on its elements fire the triggers connected to them.
class GuiInstance : private qsf::GuiDocument, public Rocket::Core::EventListener
{
public:
    std::string uniqueId = "-1";

    // Loads the file and shows the document, also when the file could not be loaded.
    GuiInstance(qsf::GuiContext& context, std::string rmlFile);
    ~GuiInstance() override;

    // Null when the document has no element of that id.
    Rocket::Core::Element* FindElement(std::string elementId);
    bool IsVisible() const { return isVisible(); }
    void SetVisible(bool show) { setVisible(show); }
    // Shows or hides the element, in the vocabulary of the host's own documents.
    void ShowElement(Rocket::Core::Element* element, bool show);

    void processEvent(const std::string& value, Rocket::Core::Event& event) override;
    void ProcessEvent(Rocket::Core::Event& event) override;
};

} // namespace script
