#pragma once

#include "gui/HandlerWatch.h"
#include "scenario/runtime/KeptText.h"

#include "qsf/gui/GuiContext.h"
#include "qsf/gui/GuiDocument.h"

#include "Rocket/Core/EventListener.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace script
{

class ScenarioHandler;

// Lets scripts reach the host's own windows, named by their "GUIDOC_" keys: attach a
// trigger to clicks on an element, send it events, change its attributes or markup,
// or click it. A document that loads nothing; its listener part is what the host's
// elements tell of their clicks.
class GUIEventListener : private qsf::GuiDocument, public Rocket::Core::EventListener
{
public:
    // One click registration.
    struct ButtonEvent
    {
        // Not owned.
        qsf::GuiDocument* document;
        std::string elementId;
        std::int32_t number;
        // Not owned; cleared when the script's handler goes.
        ScenarioHandler* owner;
        std::string triggerName;
        // The element the listener was attached to, whatever its id became; cleared
        // when the element goes.
        Rocket::Core::Element* element;
        // Its names count as text the scripts keep while it is held.
        KeptText kept;

        static std::size_t bytesOf(std::string_view elementId, std::string_view triggerName)
        {
            return elementId.size() + triggerName.size() + FillLimit::BYTES_PER_KEPT_VALUE;
        }
    };

    std::int32_t buttonEventCount = 0;
    // In the order they were made; owned.
    std::vector<ButtonEvent*> buttonEvents;

    static void CreateInstance();
    // Detaches the listener from every element it was attached to and deletes it.
    static void DestroyInstance();
    // The host window of a "GUIDOC_" key; null for any other text or without the game's GUI.
    static qsf::GuiDocument* FindGuiDocument(std::string key);
    // The host window of some key that lies at that address; null when none does. The
    // number is only compared, never followed.
    static qsf::GuiDocument* FindGuiDocumentAt(std::uint64_t address);

    explicit GUIEventListener(qsf::GuiContext& context);
    ~GUIEventListener() override;

    void AddButtonEvent(std::string key, std::string elementId, std::string triggerName,
                        ScenarioHandler* owner);
    // Hands the event to the element's own processing only, not to its listeners.
    void ProcessGUIEvent(std::string key, std::string elementId, std::string eventType);
    // A script's writes into a window, counted as text the scripts keep (DocumentWrites.h).
    void SetAttribute(std::string key, std::string elementId, std::string attributeName, std::string value,
                      std::string_view effect);
    void SetInnerRML(std::string key, std::string elementId, std::string rml, std::string_view effect);
    void SimulateButtonClick(std::string key, std::string elementId);

    // What the scripts keep in the game's windows: the names of the click registrations, and what
    // their writes added to each window. The windows are the game's and outlive a game, so what was
    // written into them counts for as long as the plug-in runs.
    static std::size_t HeldBytes();

    void processEvent(const std::string& value, Rocket::Core::Event& event) override;
    void ProcessEvent(Rocket::Core::Event& event) override;
    void OnDetach(Rocket::Core::Element* element) override;

private:
    // The element of the key's window, or null after logging what is missing.
    static Rocket::Core::Element* findElement(const char* prefix, const std::string& key,
                                              const std::string& elementId,
                                              qsf::GuiDocument** window = nullptr);
    void detachFromElements();

    HandlerWatch mHandlerWatch;
};

// The listener of the running game; null while there is none.
extern GUIEventListener* gGUIEventListener;

} // namespace script
