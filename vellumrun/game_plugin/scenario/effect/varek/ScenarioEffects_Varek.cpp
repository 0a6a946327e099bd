/*
 * Maps each Varek effect keyword to the factory that builds its record from tokens and to the
 * runner that carries it out on a ScenarioEffects_Varek. Each non-null runner is an instance of
 * runEffect naming the set, the record type and the member to call, so one table line ties a
 * keyword to its code. The factories and record types come from the included effect headers, one
 * per group. The table is built on the first call to table() and shared by every caller after
 * that.
 */
#include "scenario/effect/varek/ScenarioEffects_Varek.h"

#include "scenario/effect/varek/ActionEffects.h"
#include "scenario/effect/varek/CameraTrackEffects.h"
#include "scenario/effect/varek/ComponentEffects.h"
#include "scenario/effect/varek/EntityListEffects.h"
#include "scenario/effect/varek/FreeplayEventEffects.h"
#include "scenario/effect/varek/GameSettingEffects.h"
#include "scenario/effect/varek/GuiTextEffects.h"
#include "scenario/effect/varek/PlacementEffects.h"
#include "scenario/effect/varek/TriggerControlEffects.h"
#include "scenario/effect/varek/UnitEffects.h"
#include "scenario/effect/varek/VariableEffects.h"
#include "scenario/effect/varek/VehicleAndOtherEffects.h"

namespace script
{

namespace
{
using Set = ScenarioEffects_Varek;

// Return and PrintTriggerInfo are run by the runtime before any set is asked.
constexpr Set::Run RUNTIME_RUNS_IT = nullptr;
} // namespace

// Each entry lists a keyword, a create function and a runner, in that order. A keyword may reuse
// another's record type with a different member, as ActivateGlobalTrigger runs an
// ActivateTriggerEffect through Set::ActivateGlobalTrigger. A new effect needs its record and
// factory declared in one of the included headers, a member of this class taking that record, and
// one line here.
const ScenarioEffects_Varek::Table& ScenarioEffects_Varek::table()
{
    using namespace varek;
    // As a function-local static, the table is built once, on first use, and C++ makes that first
    // build happen only once even when several threads call in at the same time.
    // SuppressCloudSync's runner is given the base Effect type as its record.
    static const Table names{
        {"SetTransform", &createSetTransform, &runEffect<Set, SetTransformEffect, &Set::SetTransform>},
        {"EnableFreeplayEvents", &createEnableFreeplayEvents,
         &runEffect<Set, EnableFreeplayEventsEffect, &Set::EnableFreeplayEvents>},
        {"Return", &createReturn, RUNTIME_RUNS_IT},
        {"StartEvent", &createStartEvent, &runEffect<Set, StartEventEffect, &Set::StartEvent>},
        {"ActivateTrigger", &createActivateTrigger,
         &runEffect<Set, ActivateTriggerEffect, &Set::ActivateTrigger>},
        {"ActivateGlobalTrigger", &createActivateGlobalTrigger,
         &runEffect<Set, ActivateTriggerEffect, &Set::ActivateGlobalTrigger>},
        {"PrintTriggerInfo", &createPrintTriggerInfo, RUNTIME_RUNS_IT},
        {"SetVariableRandom", &createSetVariableRandom,
         &runEffect<Set, SetVariableRandomEffect, &Set::SetVariableRandom>},
        {"VariableModify", &createVariableModify,
         &runEffect<Set, VariableModifyEffect, &Set::VariableModify>},
        {"SetVariable", &createSetVariable, &runEffect<Set, SetVariableEffect, &Set::SetVariable>},
        {"SpawnPlayerVehicle", &createSpawnPlayerVehicle,
         &runEffect<Set, SpawnPlayerVehicleEffect, &Set::SpawnPlayerVehicle>},
        {"SpawnObject", &createSpawnObject, &runEffect<Set, SpawnObjectEffect, &Set::SpawnObject>},
        {"ActivateLayer", &createActivateLayer, &runEffect<Set, ActivateLayerEffect, &Set::ActivateLayer>},
        {"PickUnitsFromEntityList", &createPickUnitsFromEntityList,
         &runEffect<Set, PickUnitsFromEntityListEffect, &Set::PickUnitsFromEntityList>},
        {"PickClosestUnitsFromEntityList", &createPickClosestUnitsFromEntityList,
         &runEffect<Set, PickClosestUnitsFromEntityListEffect, &Set::PickClosestUnitsFromEntityList>},
        {"SetMaximumUnitAmount", &createSetMaximumUnitAmount,
         &runEffect<Set, SetMaximumUnitAmountEffect, &Set::SetMaximumUnitAmount>},
        {"SetName", &createSetName, &runEffect<Set, SetNameEffect, &Set::SetName>},
        {"ClearEntityIdList", &createClearEntityIdList,
         &runEffect<Set, ClearEntityIdListEffect, &Set::ClearEntityIdList>},
        {"AddSelectionToEntityIdList", &createAddSelectionToEntityIdList,
         &runEffect<Set, AddSelectionToEntityIdListEffect, &Set::AddSelectionToEntityIdList>},
        {"AddUnitsFromTypeToEntityList", &createAddUnitsFromTypeToEntityList,
         &runEffect<Set, AddUnitsFromTypeToEntityListEffect, &Set::AddUnitsFromTypeToEntityList>},
        {"SelectUnits", &createSelectUnits, &runEffect<Set, SelectUnitsEffect, &Set::SelectUnits>},
        {"DestroyComponent", &createDestroyComponent,
         &runEffect<Set, DestroyComponentEffect, &Set::DestroyComponent>},
        {"ShowText", &createShowText, &runEffect<Set, ShowTextEffect, &Set::ShowText>},
        {"ShowLetterBoxes", &createShowLetterBoxes,
         &runEffect<Set, ShowLetterBoxesEffect, &Set::ShowLetterBoxes>},
        {"ShowSubtitle", &createShowSubtitle, &runEffect<Set, ShowSubtitleEffect, &Set::ShowSubtitle>},
        {"RemoveInvalidEntitiesFromList", &createRemoveInvalidEntitiesFromList,
         &runEffect<Set, RemoveInvalidEntitiesFromListEffect, &Set::RemoveInvalidEntitiesFromList>},
        {"WriteActionPlanToStringVar", &createWriteActionPlanToStringVar,
         &runEffect<Set, WriteActionPlanToStringVarEffect, &Set::WriteActionPlanToStringVar>},
        {"DisablePlayerControl", &createDisablePlayerControl,
         &runEffect<Set, DisablePlayerControlEffect, &Set::DisablePlayerControl>},
        {"ShowChoiceDialogue", &createShowChoiceDialogue,
         &runEffect<Set, ShowChoiceDialogueEffect, &Set::ShowChoiceDialogue>},
        {"MoveCameraOnCameraTrack", &createMoveCameraOnCameraTrack,
         &runEffect<Set, MoveCameraOnCameraTrackEffect, &Set::MoveCameraOnCameraTrack>},
        {"UseEquipmentAction", &createUseEquipmentAction,
         &runEffect<Set, UseEquipmentActionEffect, &Set::UseEquipmentAction>},
        {"GetEquipment", &createGetEquipment, &runEffect<Set, GetEquipmentEffect, &Set::GetEquipment>},
        {"GetEquipmentEntitesFromEntityList", &createGetEquipmentEntitesFromEntityList,
         &runEffect<Set, GetEquipmentEntitesFromEntityListEffect, &Set::GetEquipmentEntitesFromEntityList>},
        {"TurnToAction", &createTurnToAction, &runEffect<Set, TurnToActionEffect, &Set::TurnToAction>},
        {"SetMusicLevel", &createSetMusicLevel, &runEffect<Set, SetMusicLevelEffect, &Set::SetMusicLevel>},
        {"PlayLocalSoundWithCustomVolume", &createPlayLocalSoundWithCustomVolume,
         &runEffect<Set, PlayLocalSoundWithCustomVolumeEffect, &Set::PlayLocalSoundWithCustomVolume>},
        {"EnableFirefighterChangeSuit", &createEnableFirefighterChangeSuit,
         &runEffect<Set, EnableFirefighterChangeSuitEffect, &Set::EnableFirefighterChangeSuit>},
        {"SetupOpenHouseForBurning", &createSetupOpenHouseForBurning,
         &runEffect<Set, SetupOpenHouseForBurningEffect, &Set::SetupOpenHouseForBurning>},
        {"ShowOpenHouseLayer", &createShowOpenHouseLayer,
         &runEffect<Set, ShowOpenHouseLayerEffect, &Set::ShowOpenHouseLayer>},
        {"GetEntityChildWithDescription", &createGetEntityChildWithDescription,
         &runEffect<Set, GetEntityChildWithDescriptionEffect, &Set::GetEntityChildWithDescription>},
        {"CreateComponent", &createCreateComponent,
         &runEffect<Set, CreateComponentEffect, &Set::CreateComponent>},
        {"AddCommand", &createAddCommand, &runEffect<Set, AddCommandEffect, &Set::AddCommand>},
        {"AddEntityToComponentArray", &createAddEntityToComponentArray,
         &runEffect<Set, AddEntityToComponentArrayEffect, &Set::AddEntityToComponentArray>},
        {"RemoveCommand", &createRemoveCommand, &runEffect<Set, RemoveCommandEffect, &Set::RemoveCommand>},
        {"AddFreeplayEventPool", &createAddFreeplayEventPool,
         &runEffect<Set, AddFreeplayEventPoolEffect, &Set::AddFreeplayEventPool>},
        {"ExecuteCommand", &createExecuteCommand,
         &runEffect<Set, ExecuteCommandEffect, &Set::ExecuteCommand>},
        {"RegisterUnit", &createRegisterUnit, &runEffect<Set, RegisterUnitEffect, &Set::RegisterUnit>},
        {"RotateObject", &createRotateObject, &runEffect<Set, RotateObjectEffect, &Set::RotateObject>},
        {"SetEntityPositionToPositionUnderMouse", &createSetEntityPositionToPositionUnderMouse,
         &runEffect<Set, SetEntityPositionToPositionUnderMouseEffect,
                    &Set::SetEntityPositionToPositionUnderMouse>},
        {"SetPlayerControl", &createSetPlayerControl,
         &runEffect<Set, SetPlayerControlEffect, &Set::SetPlayerControl>},
        {"GetNextEntryFromEntityList", &createGetNextEntryFromEntityList,
         &runEffect<Set, GetNextEntryFromEntityListEffect, &Set::GetNextEntryFromEntityList>},
        {"TriggerWaitAction", &createTriggerWaitAction,
         &runEffect<Set, TriggerWaitActionEffect, &Set::TriggerWaitAction>},
        {"UnlinkFromParent", &createUnlinkFromParent,
         &runEffect<Set, UnlinkFromParentEffect, &Set::UnlinkFromParent>},
        {"MoveToTarget", &createMoveToTarget, &runEffect<Set, MoveToTargetEffect, &Set::MoveToTarget>},
        {"LinkEntityToParent", &createLinkEntityToParent,
         &runEffect<Set, LinkEntityToParentEffect, &Set::LinkEntityToParent>},
        {"TranslateString", &createTranslateString,
         &runEffect<Set, TranslateStringEffect, &Set::TranslateString>},
        {"PlayAnimationOnClient", &createPlayAnimationOnClient,
         &runEffect<Set, PlayAnimationOnClientEffect, &Set::PlayAnimationOnClient>},
        {"WriteStringvarToEntityList", &createWriteStringvarToEntityList,
         &runEffect<Set, WriteStringvarToEntityListEffect, &Set::WriteStringvarToEntityList>},
        {"FlagPersonAsDrunk", &createFlagPersonAsDrunk,
         &runEffect<Set, FlagPersonAsDrunkEffect, &Set::FlagPersonAsDrunk>},
        {"SetSirenState", &createSetSirenState, &runEffect<Set, SetSirenStateEffect, &Set::SetSirenState>},
        {"ConvertEntityToVariable", &createConvertEntityToVariable,
         &runEffect<Set, ConvertEntityToVariableEffect, &Set::ConvertEntityToVariable>},
        {"OpenDoor", &createOpenDoor, &runEffect<Set, OpenDoorEffect, &Set::OpenDoor>},
        {"UnregisterUnit", &createUnregisterUnit,
         &runEffect<Set, UnregisterUnitEffect, &Set::UnregisterUnit>},
        {"SetRenderQueueId", &createSetRenderQueueId,
         &runEffect<Set, SetRenderQueueIdEffect, &Set::SetRenderQueueId>},
        {"LogCommands", &createLogCommands, &runEffect<Set, LogCommandsEffect, &Set::LogCommands>},
        {"OpenUrl", &createOpenUrl, &runEffect<Set, OpenUrlEffect, &Set::OpenUrl>},
        {"PushWaitUntilPropertyIsValueAction", &createPushWaitUntilPropertyIsValueAction,
         &runEffect<Set, PushWaitUntilPropertyIsValueActionEffect, &Set::PushWaitUntilPropertyIsValueAction>},
        {"PushSetCampPropertyAction", &createPushSetCampPropertyAction,
         &runEffect<Set, PushSetCampPropertyActionEffect, &Set::PushSetCampPropertyAction>},
        {"ChangeUnitDepartment", &createChangeUnitDepartment,
         &runEffect<Set, ChangeUnitDepartmentEffect, &Set::ChangeUnitDepartment>},
        {"ModifyVehicleStartPersonal", &createModifyVehicleStartPersonal,
         &runEffect<Set, ModifyVehicleStartPersonalEffect, &Set::ModifyVehicleStartPersonal>},
        {"SetUnitPool", &createSetUnitPool, &runEffect<Set, SetUnitPoolEffect, &Set::SetUnitPool>},
        {"MountProject", &createMountProject, &runEffect<Set, MountProjectEffect, &Set::MountProject>},
        {"UnmountAsset", &createUnmountAsset, &runEffect<Set, UnmountAssetEffect, &Set::UnmountAsset>},
        {"SetLanguage", &createSetLanguage, &runEffect<Set, SetLanguageEffect, &Set::SetLanguage>},
        {"CreateSecondViewport", &createCreateSecondViewport,
         &runEffect<Set, CreateSecondViewportEffect, &Set::CreateSecondViewport>},
        {"UnlockAchievements", &createUnlockAchievements,
         &runEffect<Set, UnlockAchievementsEffect, &Set::UnlockAchievements>},
        {"ForceHelicopterFlying", &createForceHelicopterFlying,
         &runEffect<Set, FlagPersonAsDrunkEffect, &Set::ForceHelicopterFlying>},
        {"SetSimulatingMode", &createSetSimulatingMode,
         &runEffect<Set, EnableFirefighterChangeSuitEffect, &Set::SetSimulatingMode>},
        {"SetTextureUVPosition", &createSetTextureUVPosition,
         &runEffect<Set, SetTextureUVPositionEffect, &Set::SetTextureUVPosition>},
        {"DoSthCool", &createDoSthCool, &runEffect<Set, SetTextureUVPositionEffect, &Set::DoSthCool>},
        {"SendCarTowed", &createSendCarTowed, &runEffect<Set, SendCarTowedEffect, &Set::SendCarTowed>},
        {"SuppressCloudSync", &createSuppressCloudSync, &runEffect<Set, Effect, &Set::SuppressCloudSync>},
    };
    // The reference stays valid for the rest of the program, so callers may keep it.
    return names;
}

} // namespace script
