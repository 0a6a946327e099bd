/*
 * Builds the lookup from effect names to their creators and runners for the GUI set. Each row
 * joins a name, a creator from one of the four effect headers, and a runEffect instance that binds
 * the record type to the ScenarioEffects_Gui member to call.
 */
#include "scenario/effect/gui/ScenarioEffects_Gui.h"

#include "scenario/effect/gui/AuthorDocumentEffects.h"
#include "scenario/effect/gui/BuildStringEffects.h"
#include "scenario/effect/gui/HostWindowEffects.h"
#include "scenario/effect/gui/InputAndMenuEffects.h"

namespace script
{

namespace
{
using Set = ScenarioEffects_Gui;
} // namespace

// Returns the same table on every call. A new effect needs a row here, a creator and a runner
// member. The row's record type must match what the creator builds: WriteRMLDocument and ReloadGui
// both take GuiDocumentNameEffect, and AbortVideo takes a bare Effect.
const ScenarioEffects_Gui::Table& ScenarioEffects_Gui::table()
{
    using namespace gui;
    // Built once, on the first call, and kept for the program's life; there are 22 rows, one per
    // effect name.
    static const Table names{
        {"BuildString", &createBuildString, &runEffect<Set, BuildStringEffect, &Set::BuildString>},
        {"LoadRmlFile", &createLoadRmlFile, &runEffect<Set, LoadRmlFileEffect, &Set::LoadRmlFile>},
        {"ConnectButtonToTrigger", &createConnectButtonToTrigger,
         &runEffect<Set, ConnectButtonToTriggerEffect, &Set::ConnectButtonToTrigger>},
        {"ShowElement", &createShowElement, &runEffect<Set, ShowElementEffect, &Set::ShowElement>},
        {"ShowGuiDocument", &createShowGuiDocument,
         &runEffect<Set, ShowGuiDocumentEffect, &Set::ShowGuiDocument>},
        {"SetInnerRML", &createSetInnerRML, &runEffect<Set, SetInnerRMLEffect, &Set::SetInnerRML>},
        {"SetAttribute", &createSetAttribute, &runEffect<Set, SetAttributeEffect, &Set::SetAttribute>},
        {"AddOrRemoveClass", &createAddOrRemoveClass,
         &runEffect<Set, AddOrRemoveClassEffect, &Set::AddOrRemoveClass>},
        {"AddEventListerToExistingGuiElements", &createAddEventListerToExistingGuiElements,
         &runEffect<Set, AddEventListerToExistingGuiElementsEffect,
                    &Set::AddEventListerToExistingGuiElements>},
        {"SetAttributeFromExistingGUI", &createSetAttributeFromExistingGUI,
         &runEffect<Set, SetAttributeFromExistingGUIEffect, &Set::SetAttributeFromExistingGUI>},
        {"SetInnerRMLFromExistingGUI", &createSetInnerRMLFromExistingGUI,
         &runEffect<Set, SetInnerRMLFromExistingGUIEffect, &Set::SetInnerRMLFromExistingGUI>},
        {"AbortVideo", &createAbortVideo, &runEffect<Set, Effect, &Set::AbortVideo>},
        {"ShowMainMenuGui", &createShowMainMenuGui,
         &runEffect<Set, ShowMainMenuGuiEffect, &Set::ShowMainMenuGui>},
        {"ShowMouseCursor", &createShowMouseCursor,
         &runEffect<Set, ShowMouseCursorEffect, &Set::ShowMouseCursor>},
        {"SimulateHotKeyPress", &createSimulateHotKeyPress,
         &runEffect<Set, SimulateHotKeyPressEffect, &Set::SimulateHotKeyPress>},
        {"WriteRMLDocument", &createWriteRMLDocument,
         &runEffect<Set, GuiDocumentNameEffect, &Set::WriteRMLDocument>},
        {"WriteRMLClientWidthIntoVariable", &createWriteRMLClientWidthIntoVariable,
         &runEffect<Set, WriteRMLClientWidthIntoVariableEffect, &Set::WriteRMLClientWidthIntoVariable>},
        {"SimulateClickAtGUIButton", &createSimulateClickAtGUIButton,
         &runEffect<Set, SimulateClickAtGUIButtonEffect, &Set::SimulateClickAtGUIButton>},
        {"ProcessGUIEvent", &createProcessGUIEvent,
         &runEffect<Set, ProcessGUIEventEffect, &Set::ProcessGUIEvent>},
        {"CheckGUIAddress", &createCheckGUIAddress,
         &runEffect<Set, CheckGUIAddressEffect, &Set::CheckGUIAddress>},
        {"ReloadGui", &createReloadGui, &runEffect<Set, GuiDocumentNameEffect, &Set::ReloadGui>},
        {"CreateAudioTracker", &createCreateAudioTracker,
         &runEffect<Set, CreateAudioTrackerEffect, &Set::CreateAudioTracker>},
    };
    // Returns a reference to the static, so all callers share one table.
    return names;
}

} // namespace script
