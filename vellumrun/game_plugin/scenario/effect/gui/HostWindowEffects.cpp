/*
 * Builds and runs the effects that reach into windows the host already manages, not author files.
 * Every creator reads the document key at token 1, then element, trigger, attribute or value names
 * at later tokens. Each runner either hands those texts to the global GUIEventListener, doing
 * nothing when there is none, or finds the window itself through GUIEventListener's static lookups
 * and works on its Rocket element document. ReloadGui must pass takeMarkupFileWork before it
 * reloads, and CheckGUIAddress only reports on a number it is given.
 */
#include "scenario/effect/gui/HostWindowEffects.h"

#include "gui/GUIEventListener.h"
#include "plugin/Log.h"
#include "scenario/effect/gui/MarkupFileWork.h"
#include "scenario/effect/gui/ScenarioEffects_Gui.h"

#include "em5/application/ZavudavorEda.h"

#include <boost/lexical_cast.hpp>

#include <cstdint>
#include <string>

namespace script::gui
{

namespace
{

const char* const DOCUMENT_NAME_DESCRIPTION =
    "The Name of the Instance. There are some in Devovod Izuded whih have the prefix GUIDOC_";
const char* const EVENT_ID_DESCRIPTION = "The Id of the Event which you want to influence";

// Reads the document key at the given token, with the main menu window's key as the default.
std::string readDocumentName(const Tokens& tokens, std::int32_t index)
{
    return readText(tokens, index, "GUIDOC_MainMenuWindow", "DocumentName", DOCUMENT_NAME_DESCRIPTION);
}

// Reads the element name at the given token, with "MyElementName" as the default.
std::string readElementName(const Tokens& tokens, std::int32_t index)
{
    return readText(tokens, index, "MyElementName", "ElemtentName", DOCUMENT_NAME_DESCRIPTION);
}

} // namespace

// Reads the document key, element id and trigger name at tokens 1 to 3.
Effect* createAddEventListerToExistingGuiElements(const Tokens& tokens)
{
    auto* record = newRecord<AddEventListerToExistingGuiElementsEffect>(
        "GUI", "Adds an eventlistener (like a button click) to an existing gui element like a main menu "
               "window.");
    record->documentName = readDocumentName(tokens, 1);
    record->elementId = readText(tokens, 2, "no_id", "ElementId", EVENT_ID_DESCRIPTION);
    record->triggerName =
        readText(tokens, 3, "trigger_1", "TriggerName", "The Name of the trigger you want to influence");
    return record;
}

// Tokens 1 to 4 are the document key, element id, attribute name and value. The name and the value
// are resolved through the handler only when the effect runs.
Effect* createSetAttributeFromExistingGUI(const Tokens& tokens)
{
    auto* record = newRecord<SetAttributeFromExistingGUIEffect>(
        "GUI", "Modifys an element attribute from an allready managed source.");
    record->documentName = readDocumentName(tokens, 1);
    record->elementId = readText(tokens, 2, "no_id", "ElementId", EVENT_ID_DESCRIPTION);
    record->attributeName = readText(tokens, 3, "no_id", "AttributeName", ATTRIBUTE_NAME_DESCRIPTION);
    record->value = readText(tokens, 4, "no_value", "Value", ATTRIBUTE_VALUE_DESCRIPTION);
    return record;
}

// Works like createSetAttributeFromExistingGUI without the attribute: the value at token 3 becomes
// the element's inner RML.
Effect* createSetInnerRMLFromExistingGUI(const Tokens& tokens)
{
    auto* record = newRecord<SetInnerRMLFromExistingGUIEffect>(
        "GUI", "Modifys an element attribute from an allready managed source.");
    record->documentName = readDocumentName(tokens, 1);
    record->elementId = readText(tokens, 2, "no_id", "ElementId", EVENT_ID_DESCRIPTION);
    record->value = readText(tokens, 3, "no_value", "Value", ATTRIBUTE_VALUE_DESCRIPTION);
    return record;
}

// Reads the document key and element name only; the runner passes both to the listener's
// SimulateButtonClick.
Effect* createSimulateClickAtGUIButton(const Tokens& tokens)
{
    auto* record = newRecord<SimulateClickAtGUIButtonEffect>("GUI", "");
    record->documentName = readDocumentName(tokens, 1);
    record->elementName = readElementName(tokens, 2);
    return record;
}

Effect* createProcessGUIEvent(const Tokens& tokens)
{
    auto* record = newRecord<ProcessGUIEventEffect>("GUI", "");
    record->documentName = readDocumentName(tokens, 1);
    record->elementName = readElementName(tokens, 2);
    // The event type is read as plain text at token 3 and is passed on unchanged when the effect
    // runs.
    record->eventType = readText(tokens, 3, "My_String_Id", "id_of_my_element", DOCUMENT_NAME_DESCRIPTION);
    return record;
}

Effect* createWriteRMLDocument(const Tokens& tokens)
{
    // WriteRMLDocument and ReloadGui share GuiDocumentNameEffect, so the table, not the record,
    // decides which runner gets it.
    auto* record = newRecord<GuiDocumentNameEffect>("GUI", "");
    record->documentName = readDocumentName(tokens, 1);
    return record;
}

// The tokens are the document key, the element name, and then the name of the variable to write
// the width into.
Effect* createWriteRMLClientWidthIntoVariable(const Tokens& tokens)
{
    auto* record = newRecord<WriteRMLClientWidthIntoVariableEffect>("GUI", "");
    record->documentName = readDocumentName(tokens, 1);
    record->elementName = readElementName(tokens, 2);
    record->outputVar = readText(tokens, 3, "MyFloatVar", "OutputVar", DOCUMENT_NAME_DESCRIPTION);
    return record;
}

Effect* createReloadGui(const Tokens& tokens)
{
    auto* record =
        newRecord<GuiDocumentNameEffect>("GUI", "Hot reloads gui - really nice to instantly see changes");
    record->documentName = readDocumentName(tokens, 1);
    return record;
}

Effect* createCheckGUIAddress(const Tokens& tokens)
{
    // documentName must hold a decimal number for CheckGUIAddress to go further.
    auto* record = newRecord<CheckGUIAddressEffect>("GUI", "");
    record->documentName = readDocumentName(tokens, 1);
    record->elementId = readText(tokens, 2, "My_String_Id", "id_of_my_element", DOCUMENT_NAME_DESCRIPTION);
    return record;
}

} // namespace script::gui

namespace script
{

namespace
{

// The element document of the window a "GUIDOC_" key names; null, silently, when there is none.
Rocket::Core::ElementDocument* findWindowDocument(const Parameter& key)
{
    // The window is found through the listener class's static lookup, so this works even when no
    // listener instance exists.
    qsf::GuiDocument* window = GUIEventListener::FindGuiDocument(key.text());
    return window != nullptr ? window->getRocketCoreElementDocument() : nullptr;
}

} // namespace

void ScenarioEffects_Gui::AddEventListerToExistingGuiElements(
    gui::AddEventListerToExistingGuiElementsEffect& record, const EffectContext&)
{
    // The button, found by document key and element id, is tied to triggerName through this
    // handler. Without a listener the effect does nothing.
    if (gGUIEventListener != nullptr)
    {
        gGUIEventListener->AddButtonEvent(record.documentName.text(), record.elementId.text(),
                                          record.triggerName.text(), handler);
    }
}

void ScenarioEffects_Gui::SetAttributeFromExistingGUI(gui::SetAttributeFromExistingGUIEffect& record,
                                                      const EffectContext&)
{
    if (gGUIEventListener == nullptr)
    {
        return;
    }
    // The value first, then the name, each a copy: resolving one may create the
    // string variable the other names.
    std::string value = record.value.resolvedText(*handler);
    std::string name = record.attributeName.resolvedText(*handler);
    gGUIEventListener->SetAttribute(record.documentName.text(), record.elementId.text(), std::move(name),
                                    std::move(value), record.name.str());
}

void ScenarioEffects_Gui::SetInnerRMLFromExistingGUI(gui::SetInnerRMLFromExistingGUIEffect& record,
                                                     const EffectContext&)
{
    if (gGUIEventListener == nullptr)
    {
        return;
    }
    // Only the value is resolved through the handler; the document key and element id are passed
    // as written.
    gGUIEventListener->SetInnerRML(record.documentName.text(), record.elementId.text(),
                                   record.value.resolvedText(*handler), record.name.str());
}

void ScenarioEffects_Gui::SimulateClickAtGUIButton(gui::SimulateClickAtGUIButtonEffect& record,
                                                   const EffectContext&)
{
    if (gGUIEventListener != nullptr)
    {
        gGUIEventListener->SimulateButtonClick(record.documentName.text(), record.elementName.text());
    }
}

// Forwards the document key, element name and event type as written.
void ScenarioEffects_Gui::ProcessGUIEvent(gui::ProcessGUIEventEffect& record, const EffectContext&)
{
    if (gGUIEventListener != nullptr)
    {
        gGUIEventListener->ProcessGUIEvent(record.documentName.text(), record.elementName.text(),
                                           record.eventType.text());
    }
}

void ScenarioEffects_Gui::WriteRMLDocument(gui::GuiDocumentNameEffect& record, const EffectContext&)
{
    // Logs the whole inner RML of the window's document. An unknown key logs nothing.
    if (const Rocket::Core::ElementDocument* document = findWindowDocument(record.documentName);
        document != nullptr)
    {
        VELLUMRUN_LOG(qsf::LOG_INFO, document->GetInnerRML());
    }
}

void ScenarioEffects_Gui::WriteRMLClientWidthIntoVariable(gui::WriteRMLClientWidthIntoVariableEffect& record,
                                                          const EffectContext&)
{
    // Both the window and the element must exist; otherwise the variable keeps its old value.
    Rocket::Core::ElementDocument* document = findWindowDocument(record.documentName);
    const Rocket::Core::Element* element =
        document != nullptr ? document->GetElementById(record.elementName.text()) : nullptr;
    if (element != nullptr)
    {
        // The client width is stored as a number in the variable that outputVar names.
        record.outputVar.setNumber(*handler, element->GetClientWidth());
    }
}

void ScenarioEffects_Gui::ReloadGui(gui::GuiDocumentNameEffect& record, const EffectContext&)
{
    // A window without a Rocket document has nothing to reload and is skipped.
    qsf::GuiDocument* window = GUIEventListener::FindGuiDocument(record.documentName.text());
    if (window == nullptr || window->getRocketCoreElementDocument() == nullptr)
    {
        return;
    }
    // A copy: unloading destroys the document that holds the name.
    const std::string source = window->getRocketCoreElementDocument()->GetSourceURL();
    // When takeMarkupFileWork refuses, the window stays loaded as it is and nothing is retried
    // here.
    if (!takeMarkupFileWork(record, source))
    {
        return;
    }
    // Unloads, loads again from the same file and then shows, so the reloaded document is visible
    // again.
    window->unload();
    window->loadByFilename(source);
    window->show();
}

void ScenarioEffects_Gui::CheckGUIAddress(gui::CheckGUIAddressEffect& record, const EffectContext&)
{
    std::uint64_t address = 0;
    try
    {
        // For example, "140234567" parses to 140234567, while "main" throws and is only logged.
        address = boost::lexical_cast<std::uint64_t>(record.documentName.text());
    }
    catch (const boost::bad_lexical_cast&)
    {
        VELLUMRUN_LOG(qsf::LOG_INFO, "CheckGUIAddress: " << record.documentName << " is no number");
        return;
    }
    // Without the application instance nothing is looked up.
    if (em5::ZavudavorEda::getInstance() == nullptr)
    {
        return;
    }
    VELLUMRUN_LOG(qsf::LOG_INFO, "adress is " << address);
    // Only the host's own windows are known; any other number is reported, never followed.
    const qsf::GuiDocument* window = GUIEventListener::FindGuiDocumentAt(address);
    if (window == nullptr)
    {
        VELLUMRUN_LOG(qsf::LOG_INFO, "ADDRESS IS NOT A GUI DOC");
        return;
    }
    VELLUMRUN_LOG(qsf::LOG_INFO, "ADDRESS IS  A VALID GUI DOC");
    if (const Rocket::Core::ElementDocument* document = window->getRocketCoreElementDocument();
        document != nullptr)
    {
        // Logs the same way as WriteRMLDocument, but for a window reached by its number.
        VELLUMRUN_LOG(qsf::LOG_INFO, document->GetInnerRML());
    }
}

} // namespace script
