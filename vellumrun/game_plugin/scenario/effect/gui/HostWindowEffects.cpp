#include "scenario/effect/gui/HostWindowEffects.h"

namespace script::gui
{

namespace
{

const char* const DOCUMENT_NAME_DESCRIPTION =
    "The Name of the Instance. There are some in Devovod Izuded whih have the prefix GUIDOC_";
const char* const EVENT_ID_DESCRIPTION = "The Id of the Event which you want to influence";

std::string readDocumentName(const Tokens& tokens, std::int32_t index)
{
    return readText(tokens, index, "GUIDOC_MainMenuWindow", "DocumentName", DOCUMENT_NAME_DESCRIPTION);
}

std::string readElementName(const Tokens& tokens, std::int32_t index)
{
    return readText(tokens, index, "MyElementName", "ElemtentName", DOCUMENT_NAME_DESCRIPTION);
}

} // namespace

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

Effect* createSetInnerRMLFromExistingGUI(const Tokens& tokens)
{
    auto* record = newRecord<SetInnerRMLFromExistingGUIEffect>(
        "GUI", "Modifys an element attribute from an allready managed source.");
    record->documentName = readDocumentName(tokens, 1);
    record->elementId = readText(tokens, 2, "no_id", "ElementId", EVENT_ID_DESCRIPTION);
    record->value = readText(tokens, 3, "no_value", "Value", ATTRIBUTE_VALUE_DESCRIPTION);
    return record;
}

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
    record->eventType = readText(tokens, 3, "My_String_Id", "id_of_my_element", DOCUMENT_NAME_DESCRIPTION);
    return record;
}

Effect* createWriteRMLDocument(const Tokens& tokens)
{
    auto* record = newRecord<GuiDocumentNameEffect>("GUI", "");
    record->documentName = readDocumentName(tokens, 1);
    return record;
}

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
    auto* record = newRecord<CheckGUIAddressEffect>("GUI", "");
    record->documentName = readDocumentName(tokens, 1);
    record->elementId = readText(tokens, 2, "My_String_Id", "id_of_my_element", DOCUMENT_NAME_DESCRIPTION);
    return record;
}

} // namespace script::gui
