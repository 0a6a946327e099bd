/*
 * Declares the records for effects on documents loaded from RML files, and the creators that fill
 * them from a script line's tokens. The runners are members of ScenarioEffects_Gui and are paired
 * with these creators in its table.
 */
#pragma once

#include "scenario/effect/gui/GuiParameters.h"

namespace script::gui
{

struct LoadRmlFileEffect : Effect
{
    Parameter rmlFile;
    Parameter uniqueId;
};

struct ConnectButtonToTriggerEffect : Effect
{
    Parameter buttonId;
    Parameter triggerId;
    Parameter uniqueId;
};

struct ShowElementEffect : Effect
{
    Parameter elementId;
    // The default, true, stands unless the creator sets it otherwise.
    bool showOrHide = true;
    Parameter uniqueId;
};

struct ShowGuiDocumentEffect : Effect
{
    Parameter uniqueId;
    bool showOrHide = true;
};

struct SetInnerRMLEffect : Effect
{
    Parameter uniqueId;
    Parameter elementId;
    Parameter newText;
};

struct SetAttributeEffect : Effect
{
    Parameter uniqueId;
    Parameter elementId;
    Parameter attributeName;
    Parameter attributeValue;
};

struct AddOrRemoveClassEffect : Effect
{
    Parameter uniqueId;
    Parameter elementId;
    Parameter className;
    // No parameter sets it: the class is added, as the parameter's description says.
    bool add = true;
};

struct CreateAudioTrackerEffect : Effect
{
    Parameter createTracker;
};

// Each creator returns a new record and sits in ScenarioEffects_Gui::table beside its effect name
// and its runner.
Effect* createLoadRmlFile(const Tokens& tokens);
Effect* createConnectButtonToTrigger(const Tokens& tokens);
Effect* createShowElement(const Tokens& tokens);
Effect* createShowGuiDocument(const Tokens& tokens);
Effect* createSetInnerRML(const Tokens& tokens);
Effect* createSetAttribute(const Tokens& tokens);
Effect* createAddOrRemoveClass(const Tokens& tokens);
Effect* createCreateAudioTracker(const Tokens& tokens);

} // namespace script::gui
