/*
 * Gives scripts access to the game's windows through a fixed table that maps "GUIDOC_" keys to
 * getters on the main menu manager, the in-game HUD or the GUI itself. A single global listener
 * keeps owned click registrations: each one ties an element id to a trigger of a ScenarioHandler
 * and sets that trigger active when its element reports a click. A handler watch clears the owners
 * that go, and OnDetach clears the elements that go. Writes into windows are counted per key in a
 * map that outlives the listener. HeldBytes adds those counts to the registrations' names.
 */
#include "gui/GUIEventListener.h"

#include "gui/DocumentWrites.h"
#include "plugin/Log.h"
#include "scenario/runtime/ScenarioHandler.h"
#include "scenario/runtime/UpdateBudget.h"

#include "em5/application/ZavudavorEda.h"

#include "Rocket/Core/Element.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <string_view>

namespace script
{

GUIEventListener* gGUIEventListener = nullptr;

namespace
{

using WindowGetter = qsf::GuiDocument* (*)(em5::ZavudavorEda& gui);

// What the scripts' writes added to each of the game's windows, by its key; for the plug-in's life,
// as the windows' texts stay.
std::map<std::string, KeptText, std::less<>>& writtenIntoWindows()
{
    // A function-local static created on first use. It survives DestroyInstance, so what earlier
    // games wrote still counts.
    static std::map<std::string, KeptText, std::less<>> written;
    return written;
}

// Each getter answers a window of the menu or of the HUD, of whatever window class.
template <auto Getter> qsf::GuiDocument* menuWindow(em5::ZavudavorEda& gui)
{
    // Without a main menu manager the window is null rather than a call through null.
    em5::MainMenuManager* menu = gui.getMainMenuManager();
    return menu != nullptr ? (menu->*Getter)() : nullptr;
}

template <auto Getter> qsf::GuiDocument* hudWindow(em5::ZavudavorEda& gui)
{
    em5::IngameHud* hud = gui.getIngameHud();
    return hud != nullptr ? (hud->*Getter)() : nullptr;
}

struct WindowKey
{
    std::string_view key;
    WindowGetter window;
};

using em5::IngameHud;
using em5::MainMenuManager;

// Keys must match exactly. A key missing from this table is never found, even when the game has
// such a window.
constexpr WindowKey WINDOW_KEYS[] = {
    {"GUIDOC_MainMenuWindow", &menuWindow<&MainMenuManager::getMainMenuWindow>},
    {"GUIDOC_SelectionWindowCommandable", &hudWindow<&IngameHud::getSelectionWindowCommandable>},
    {"GUIDOC_SelectionWindowVehicle", &hudWindow<&IngameHud::getSelectionWindowVehicle>},
    {"GUIDOC_SelectionWindowMulti", &hudWindow<&IngameHud::getSelectionWindowVehicle>},
    {"GUIDOC_Minimap", &hudWindow<&IngameHud::getMiniMapWindow>},
    {"GUIDOC_CommandWindow", &hudWindow<&IngameHud::getCommandWindow>},
    {"GUIDOC_MenuBar", &hudWindow<&IngameHud::getMenuBar>},
    {"GUIDOC_ObjectiveWindow", &hudWindow<&IngameHud::getObjectiveWindow>},
    {"GUIDOC_SupervisorWindow", &hudWindow<&IngameHud::getSupervisorWindow>},
    {"GUIDOC_UnitOverviewWindow", &hudWindow<&IngameHud::getUnitOverviewWindow>},
    {"GUIDOC_VehicleOrderBar", &hudWindow<&IngameHud::getVehicleOrderBar>},
    {"GUIDOC_VehicleOrderWindow", &hudWindow<&IngameHud::getVehicleOrderWindow>},
    {"GUIDOC_VehicleSelectionWindow", &hudWindow<&IngameHud::getVehicleSelectionWindow>},
    {"GUIDOC_WarblerFeedWindow", &hudWindow<&IngameHud::getWarblerFeedWindow>},
    {"GUIDOC_MainMenu_VideoPlayerWindow", &menuWindow<&MainMenuManager::getVideoPlayerWindow>},
    {"GUIDOC_FullscreenVideoWindow", &hudWindow<&IngameHud::getFullscreenVideoWindow>},
    {"GUIDOC_MainMenu_SelectCampaign", &menuWindow<&MainMenuManager::getSelectCampaignWindow>},
    {"GUIDOC_MainMenu_FreeplayWindow", &menuWindow<&MainMenuManager::getFreeplayWindow>},
    {"GUIDOC_MainMenu_BaseLayer", &menuWindow<&MainMenuManager::getBaseLayer>},
    {"GUIDOC_MainMenu_AccountStatusTitle", &menuWindow<&MainMenuManager::getAccountStatusTitleWindow>},
    {"GUIDOC_MainMenu_AccountInfo", &menuWindow<&MainMenuManager::getAccountStatusWindow>},
    {"GUIDOC_LoadingScreen", [](em5::ZavudavorEda& gui) { return gui.getLoadingScreen(); }},
    {"GUIDOC_STARTGAME", &menuWindow<&MainMenuManager::getStartGameWindow>},
};

} // namespace

void GUIEventListener::CreateInstance()
{
    if (gGUIEventListener != nullptr)
    {
        return;
    }
    // Without the game's GUI no listener is made, and every later lookup answers null.
    em5::ZavudavorEda* gui = em5::ZavudavorEda::getInstance();
    if (gui == nullptr)
    {
        VELLUMRUN_LOG(qsf::LOG_INFO, "Cant loadG GUIEventListener because the EM5-GUI Instance is a nullptr");
        return;
    }
    gGUIEventListener = new GUIEventListener(gui->getGuiContext());
}

void GUIEventListener::DestroyInstance()
{
    // The global is cleared before the delete, so anything that reaches gGUIEventListener while
    // the destructor detaches sees null instead of a listener being torn down.
    GUIEventListener* listener = gGUIEventListener;
    gGUIEventListener = nullptr;
    delete listener;
}

qsf::GuiDocument* GUIEventListener::FindGuiDocument(std::string key)
{
    em5::ZavudavorEda* gui = em5::ZavudavorEda::getInstance();
    if (gui == nullptr)
    {
        return nullptr;
    }
    // A linear search of the table, comparing the whole string with each key.
    const auto found = std::find_if(std::begin(WINDOW_KEYS), std::end(WINDOW_KEYS),
                                    [&key](const WindowKey& entry) { return entry.key == key; });
    return found != std::end(WINDOW_KEYS) ? found->window(*gui) : nullptr;
}

qsf::GuiDocument* GUIEventListener::FindGuiDocumentAt(std::uint64_t address)
{
    em5::ZavudavorEda* gui = em5::ZavudavorEda::getInstance();
    if (gui == nullptr)
    {
        return nullptr;
    }
    // Every getter is called in table order and the first window at that address wins. A getter
    // returning null is skipped, so address zero never matches.
    for (const WindowKey& entry : WINDOW_KEYS)
    {
        qsf::GuiDocument* window = entry.window(*gui);
        if (window != nullptr && reinterpret_cast<std::uintptr_t>(window) == address)
        {
            return window;
        }
    }
    return nullptr;
}

GUIEventListener::GUIEventListener(qsf::GuiContext& context)
    : qsf::GuiDocument(context), mHandlerWatch(
                                     [this](ScenarioHandler* handler)
                                     {
                                         // The registration stays in place, attached to its
                                         // element, but ProcessEvent skips it once its owner is
                                         // null.
                                         for (ButtonEvent* registration : buttonEvents)
                                         {
                                             if (registration->owner == handler)
                                             {
                                                 registration->owner = nullptr;
                                             }
                                         }
                                     })
{
}

GUIEventListener::~GUIEventListener()
{
    // Detaching first lets OnDetach clear the element pointers while the registrations still
    // exist, and leaves no element pointing at a listener about to go.
    detachFromElements();
    for (ButtonEvent* registration : buttonEvents)
    {
        delete registration;
    }
    buttonEvents.clear();
}

void GUIEventListener::detachFromElements()
{
    // The elements first: each removal tells OnDetach, which clears the registrations
    // of that element, and one element may carry the listener more than once.
    std::vector<Rocket::Core::Element*> elements;
    for (const ButtonEvent* registration : buttonEvents)
    {
        if (registration->element != nullptr)
        {
            elements.push_back(registration->element);
        }
    }
    for (Rocket::Core::Element* element : elements)
    {
        element->RemoveEventListener("click", this, false);
    }
}

Rocket::Core::Element* GUIEventListener::findElement(const char* prefix, const std::string& key,
                                                     const std::string& elementId, qsf::GuiDocument** window)
{
    // Every public operation that works on elements reaches the element through this lookup, so an
    // unknown key or id is logged and nothing else happens.
    qsf::GuiDocument* document = FindGuiDocument(key);
    if (document == nullptr)
    {
        VELLUMRUN_LOG(qsf::LOG_INFO, prefix << "cant find your given \"GuiName\" " << key);
        return nullptr;
    }
    Rocket::Core::Element* element = document->findElementById(elementId);
    if (element == nullptr)
    {
        VELLUMRUN_LOG(qsf::LOG_INFO, prefix << "cant find your given \"ElementId\" " << elementId);
        return nullptr;
    }
    // Filled only on success, so a caller's pointer stays as it was on failure.
    if (window != nullptr)
    {
        *window = document;
    }
    return element;
}

void GUIEventListener::AddButtonEvent(std::string key, std::string elementId, std::string triggerName,
                                      ScenarioHandler* owner)
{
    qsf::GuiDocument* window = nullptr;
    Rocket::Core::Element* element =
        findElement("GUIEventListener::AddButtonEvent: ", key, elementId, &window);
    if (element == nullptr)
    {
        return;
    }
    // A looped registration adds one each time: what they hold is kept, and refused past the most.
    const std::size_t bytes = ButtonEvent::bytesOf(elementId, triggerName);
    // Nothing is replaced, so the whole size must fit. When it does not, no listener is added and
    // no number is used.
    if (!UpdateBudget::get().mayKeepText("AddEventListerToExistingGuiElements", bytes, 0))
    {
        return;
    }
    // Numbers start at 1 and grow only with accepted registrations.
    ++buttonEventCount;
    // Added again even when the element already carries this listener. detachFromElements removes
    // it once per registration.
    element->AddEventListener("click", this, false);
    auto* registration = new ButtonEvent{
        window, std::move(elementId), buttonEventCount, owner, std::move(triggerName), element, {}};
    // The registration's own count holds the bytes it was allowed.
    registration->kept.keep(bytes);
    buttonEvents.push_back(registration);
}

void GUIEventListener::ProcessGUIEvent(std::string key, std::string elementId, std::string eventType)
{
    if (Rocket::Core::Element* element = findElement("ProcessGUIEvent::ProcessGUIEvent: ", key, elementId);
        element != nullptr)
    {
        Rocket::Core::Event event(element, eventType, Rocket::Core::Dictionary(), false);
        element->ProcessEvent(event);
    }
}

void GUIEventListener::SetAttribute(std::string key, std::string elementId, std::string attributeName,
                                    std::string value, std::string_view effect)
{
    if (Rocket::Core::Element* element = findElement("GUIEventListener::SetAttribute: ", key, elementId);
        element != nullptr)
    {
        // The map gains an entry for a key only after the key has found a window, so every key it
        // holds names one.
        writeAttribute(writtenIntoWindows()[key], *element, attributeName, value, effect);
    }
}

void GUIEventListener::SetInnerRML(std::string key, std::string elementId, std::string rml,
                                   std::string_view effect)
{
    if (Rocket::Core::Element* element = findElement("GUIEventListener::SetInnerRML: ", key, elementId);
        element != nullptr)
    {
        writeInnerRML(writtenIntoWindows()[key], *element, rml, effect);
    }
}

std::size_t GUIEventListener::HeldBytes()
{
    std::size_t bytes = 0;
    // Windows' counts are summed even without a listener, because the map is static.
    for (const auto& [key, written] : writtenIntoWindows())
    {
        bytes += written.bytes();
    }
    if (gGUIEventListener != nullptr)
    {
        for (const ButtonEvent* registration : gGUIEventListener->buttonEvents)
        {
            // Registrations are counted by their names' size, the same formula they were admitted
            // with.
            bytes += ButtonEvent::bytesOf(registration->elementId, registration->triggerName);
        }
    }
    return bytes;
}

void GUIEventListener::SimulateButtonClick(std::string key, std::string elementId)
{
    if (Rocket::Core::Element* element =
            findElement("GUIEventListener::SimulateButtonClick: ", key, elementId);
        element != nullptr)
    {
        // Click dispatches a click to the element, so a trigger registered on it through
        // AddButtonEvent can fire. ProcessGUIEvent does not give that guarantee.
        element->Click();
    }
}

void GUIEventListener::processEvent(const std::string&, Rocket::Core::Event& event)
{
    VELLUMRUN_LOG(qsf::LOG_INFO, "haha" << event.GetType());
}

void GUIEventListener::ProcessEvent(Rocket::Core::Event& event)
{
    // Matching is by the clicked target's id, not by the element the listener is attached to.
    const std::string targetId = event.GetTargetElement()->GetId();
    VELLUMRUN_LOG(qsf::LOG_INFO, "Button was pressed: " << targetId);
    for (const ButtonEvent* registration : buttonEvents)
    {
        // The first registration with that id and a live owner wins. Later ones with the same id,
        // even for other triggers, are not reached.
        if (registration->elementId == targetId && registration->owner != nullptr)
        {
            // Copies: the trigger's activation must not depend on the registration staying put.
            ScenarioHandler* owner = registration->owner;
            const std::string triggerName = registration->triggerName;
            owner->SetTriggerActive(triggerName, true);
            // Returning right away keeps the loop from going on over a vector the activation might
            // have changed.
            return;
        }
    }
}

void GUIEventListener::OnDetach(Rocket::Core::Element* element)
{
    for (ButtonEvent* registration : buttonEvents)
    {
        // Several registrations may share one element, so all of them are cleared.
        if (registration->element == element)
        {
            registration->element = nullptr;
        }
    }
}

} // namespace script
