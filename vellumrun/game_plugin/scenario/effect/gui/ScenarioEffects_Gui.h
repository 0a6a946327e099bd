/*
 * Declares the GUI effect set. It has one member per effect, each taking its own record type and
 * the run's context, and a static table that ScenarioEffects_Gui.cpp fills to map effect names to
 * creators and these members. Record types are only forward declared here, so the four effect
 * headers are included by the .cpp alone.
 */
#pragma once

#include "scenario/effect/EffectSet.h"

#include <string_view>

namespace script
{

class GuiInstance;

namespace gui
{
// Forward declarations are enough because the members take records by reference; any file that
// calls a member must include the record's header.
struct BuildStringEffect;
struct LoadRmlFileEffect;
struct ConnectButtonToTriggerEffect;
struct ShowElementEffect;
struct ShowGuiDocumentEffect;
struct SetInnerRMLEffect;
struct SetAttributeEffect;
struct AddOrRemoveClassEffect;
struct CreateAudioTrackerEffect;
struct ShowMainMenuGuiEffect;
struct ShowMouseCursorEffect;
struct SimulateHotKeyPressEffect;
struct AddEventListerToExistingGuiElementsEffect;
struct SetAttributeFromExistingGUIEffect;
struct SetInnerRMLFromExistingGUIEffect;
struct SimulateClickAtGUIButtonEffect;
struct ProcessGUIEventEffect;
struct GuiDocumentNameEffect;
struct WriteRMLClientWidthIntoVariableEffect;
struct CheckGUIAddressEffect;
} // namespace gui

// Effects on script GUI documents and host windows: author documents and their
// buttons, the main menu and the mouse cursor, simulated keys and built strings.
class ScenarioEffects_Gui : public EffectSet<ScenarioEffects_Gui>
{
public:
    using EffectSet::EffectSet;

    // Returns the name, creator and runner rows, built on first use.
    static const Table& table();

    // Author documents
    void LoadRmlFile(gui::LoadRmlFileEffect& record, const EffectContext& context);
    void ConnectButtonToTrigger(gui::ConnectButtonToTriggerEffect& record, const EffectContext& context);
    void ShowElement(gui::ShowElementEffect& record, const EffectContext& context);
    void ShowGuiDocument(gui::ShowGuiDocumentEffect& record, const EffectContext& context);
    void SetInnerRML(gui::SetInnerRMLEffect& record, const EffectContext& context);
    void SetAttribute(gui::SetAttributeEffect& record, const EffectContext& context);
    void AddOrRemoveClass(gui::AddOrRemoveClassEffect& record, const EffectContext& context);
    void CreateAudioTracker(gui::CreateAudioTrackerEffect& record, const EffectContext& context);

    // Host windows
    void AddEventListerToExistingGuiElements(gui::AddEventListerToExistingGuiElementsEffect& record,
                                             const EffectContext& context);
    // Resolves the value before the attribute name, then passes both to the global listener;
    // without a listener nothing happens.
    void SetAttributeFromExistingGUI(gui::SetAttributeFromExistingGUIEffect& record,
                                     const EffectContext& context);
    void SetInnerRMLFromExistingGUI(gui::SetInnerRMLFromExistingGUIEffect& record,
                                    const EffectContext& context);
    void SimulateClickAtGUIButton(gui::SimulateClickAtGUIButtonEffect& record, const EffectContext& context);
    void ProcessGUIEvent(gui::ProcessGUIEventEffect& record, const EffectContext& context);
    // WriteRMLDocument and ReloadGui take the same record, and only the table row chooses between
    // them.
    void WriteRMLDocument(gui::GuiDocumentNameEffect& record, const EffectContext& context);
    void WriteRMLClientWidthIntoVariable(gui::WriteRMLClientWidthIntoVariableEffect& record,
                                         const EffectContext& context);
    // Reloads only after takeMarkupFileWork agrees, then unloads, loads the same source file and
    // shows the window.
    void ReloadGui(gui::GuiDocumentNameEffect& record, const EffectContext& context);
    // Works only when the document name parses as a decimal number and the application instance
    // exists.
    void CheckGUIAddress(gui::CheckGUIAddressEffect& record, const EffectContext& context);

    // Game GUI and input
    void ShowMainMenuGui(gui::ShowMainMenuGuiEffect& record, const EffectContext& context);
    void ShowMouseCursor(gui::ShowMouseCursorEffect& record, const EffectContext& context);
    // Takes a bare Effect because the effect has no parameters; it queues an Escape press and
    // release.
    void AbortVideo(Effect& record, const EffectContext& context);
    void SimulateHotKeyPress(gui::SimulateHotKeyPressEffect& record, const EffectContext& context);

    // Strings
    void BuildString(gui::BuildStringEffect& record, const EffectContext& context);
};

} // namespace script
