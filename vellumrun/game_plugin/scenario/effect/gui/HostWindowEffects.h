/*
 * Declares the records that the host-window creators fill and the ScenarioEffects_Gui runners
 * read, along with those creators. There is one record per effect, except the document-name record
 * that two effects share.
 */
#pragma once

#include "scenario/effect/gui/GuiParameters.h"

// Effects on the host's own windows, named by their "GUIDOC_" keys.
namespace script::gui
{

// Field order differs from token order: the creator reads documentName at 1, elementId at 2 and
// triggerName at 3.
struct AddEventListerToExistingGuiElementsEffect : Effect
{
    Parameter elementId;
    Parameter documentName;
    Parameter triggerName;
};

struct SetAttributeFromExistingGUIEffect : Effect
{
    Parameter elementId;
    Parameter documentName;
    Parameter attributeName;
    Parameter value;
};

struct SetInnerRMLFromExistingGUIEffect : Effect
{
    Parameter elementId;
    Parameter documentName;
    Parameter value;
};

struct SimulateClickAtGUIButtonEffect : Effect
{
    Parameter documentName;
    Parameter elementName;
};

// eventType is kept as text and passed to the listener unchanged.
struct ProcessGUIEventEffect : Effect
{
    Parameter documentName;
    Parameter elementName;
    Parameter eventType;
};

// ReloadGui and WriteRMLDocument.
struct GuiDocumentNameEffect : Effect
{
    Parameter documentName;
};

// outputVar names the variable that receives the element's client width.
struct WriteRMLClientWidthIntoVariableEffect : Effect
{
    Parameter documentName;
    Parameter elementName;
    Parameter outputVar;
};

// documentName holds the window's address as a decimal number, not a "GUIDOC_" key.
struct CheckGUIAddressEffect : Effect
{
    Parameter documentName;
    Parameter elementId;
};

Effect* createAddEventListerToExistingGuiElements(const Tokens& tokens);
Effect* createSetAttributeFromExistingGUI(const Tokens& tokens);
Effect* createSetInnerRMLFromExistingGUI(const Tokens& tokens);
Effect* createSimulateClickAtGUIButton(const Tokens& tokens);
Effect* createProcessGUIEvent(const Tokens& tokens);
Effect* createWriteRMLDocument(const Tokens& tokens);
Effect* createWriteRMLClientWidthIntoVariable(const Tokens& tokens);
Effect* createReloadGui(const Tokens& tokens);
Effect* createCheckGUIAddress(const Tokens& tokens);

} // namespace script::gui
