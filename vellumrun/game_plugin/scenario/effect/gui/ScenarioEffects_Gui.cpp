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

// The effects on host windows run with the GUI event listener, which is not built yet.
constexpr Set::Run NOT_BUILT = nullptr;
} // namespace

const ScenarioEffects_Gui::Table& ScenarioEffects_Gui::table()
{
    using namespace gui;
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
        {"AddEventListerToExistingGuiElements", &createAddEventListerToExistingGuiElements, NOT_BUILT},
        {"SetAttributeFromExistingGUI", &createSetAttributeFromExistingGUI, NOT_BUILT},
        {"SetInnerRMLFromExistingGUI", &createSetInnerRMLFromExistingGUI, NOT_BUILT},
        {"AbortVideo", &createAbortVideo, &runEffect<Set, Effect, &Set::AbortVideo>},
        {"ShowMainMenuGui", &createShowMainMenuGui,
         &runEffect<Set, ShowMainMenuGuiEffect, &Set::ShowMainMenuGui>},
        {"ShowMouseCursor", &createShowMouseCursor,
         &runEffect<Set, ShowMouseCursorEffect, &Set::ShowMouseCursor>},
        {"SimulateHotKeyPress", &createSimulateHotKeyPress,
         &runEffect<Set, SimulateHotKeyPressEffect, &Set::SimulateHotKeyPress>},
        {"WriteRMLDocument", &createWriteRMLDocument, NOT_BUILT},
        {"WriteRMLClientWidthIntoVariable", &createWriteRMLClientWidthIntoVariable, NOT_BUILT},
        {"SimulateClickAtGUIButton", &createSimulateClickAtGUIButton, NOT_BUILT},
        {"ProcessGUIEvent", &createProcessGUIEvent, NOT_BUILT},
        {"CheckGUIAddress", &createCheckGUIAddress, NOT_BUILT},
        {"ReloadGui", &createReloadGui, NOT_BUILT},
        {"CreateAudioTracker", &createCreateAudioTracker,
         &runEffect<Set, CreateAudioTrackerEffect, &Set::CreateAudioTracker>},
    };
    return names;
}

} // namespace script
