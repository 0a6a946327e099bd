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

// Names whose handler is not written yet run nowhere, so the runtime reports them.
constexpr Set::Run NOT_BUILT = nullptr;
// Return and PrintTriggerInfo are run by the runtime before any set is asked.
constexpr Set::Run RUNTIME_RUNS_IT = nullptr;
} // namespace

const ScenarioEffects_Varek::Table& ScenarioEffects_Varek::table()
{
    using namespace varek;
    static const Table names{
        {"SetTransform", &createSetTransform, &runEffect<Set, SetTransformEffect, &Set::SetTransform>},
        {"EnableFreeplayEvents", &createEnableFreeplayEvents, NOT_BUILT},
        {"Return", &createReturn, RUNTIME_RUNS_IT},
        {"StartEvent", &createStartEvent, NOT_BUILT},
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
        {"ActivateLayer", &createActivateLayer, NOT_BUILT},
        {"PickUnitsFromEntityList", &createPickUnitsFromEntityList,
         &runEffect<Set, PickUnitsFromEntityListEffect, &Set::PickUnitsFromEntityList>},
        {"PickClosestUnitsFromEntityList", &createPickClosestUnitsFromEntityList,
         &runEffect<Set, PickClosestUnitsFromEntityListEffect, &Set::PickClosestUnitsFromEntityList>},
        {"SetMaximumUnitAmount", &createSetMaximumUnitAmount, NOT_BUILT},
        {"SetName", &createSetName, &runEffect<Set, SetNameEffect, &Set::SetName>},
        {"ClearEntityIdList", &createClearEntityIdList,
         &runEffect<Set, ClearEntityIdListEffect, &Set::ClearEntityIdList>},
        {"AddSelectionToEntityIdList", &createAddSelectionToEntityIdList,
         &runEffect<Set, AddSelectionToEntityIdListEffect, &Set::AddSelectionToEntityIdList>},
        {"AddUnitsFromTypeToEntityList", &createAddUnitsFromTypeToEntityList,
         &runEffect<Set, AddUnitsFromTypeToEntityListEffect, &Set::AddUnitsFromTypeToEntityList>},
        {"SelectUnits", &createSelectUnits, &runEffect<Set, SelectUnitsEffect, &Set::SelectUnits>},
        {"DestroyComponent", &createDestroyComponent, NOT_BUILT},
        {"ShowText", &createShowText, NOT_BUILT},
        {"ShowLetterBoxes", &createShowLetterBoxes, NOT_BUILT},
        {"ShowSubtitle", &createShowSubtitle, NOT_BUILT},
        {"RemoveInvalidEntitiesFromList", &createRemoveInvalidEntitiesFromList,
         &runEffect<Set, RemoveInvalidEntitiesFromListEffect, &Set::RemoveInvalidEntitiesFromList>},
        {"WriteActionPlanToStringVar", &createWriteActionPlanToStringVar, NOT_BUILT},
        {"DisablePlayerControl", &createDisablePlayerControl, NOT_BUILT},
        {"ShowChoiceDialogue", &createShowChoiceDialogue, NOT_BUILT},
        {"MoveCameraOnCameraTrack", &createMoveCameraOnCameraTrack,
         &runEffect<Set, MoveCameraOnCameraTrackEffect, &Set::MoveCameraOnCameraTrack>},
        {"UseEquipmentAction", &createUseEquipmentAction, NOT_BUILT},
        {"GetEquipment", &createGetEquipment, NOT_BUILT},
        {"GetEquipmentEntitesFromEntityList", &createGetEquipmentEntitesFromEntityList,
         &runEffect<Set, GetEquipmentEntitesFromEntityListEffect, &Set::GetEquipmentEntitesFromEntityList>},
        {"TurnToAction", &createTurnToAction, NOT_BUILT},
        {"SetMusicLevel", &createSetMusicLevel, NOT_BUILT},
        {"PlayLocalSoundWithCustomVolume", &createPlayLocalSoundWithCustomVolume, NOT_BUILT},
        {"EnableFirefighterChangeSuit", &createEnableFirefighterChangeSuit, NOT_BUILT},
        {"SetupOpenHouseForBurning", &createSetupOpenHouseForBurning, NOT_BUILT},
        {"ShowOpenHouseLayer", &createShowOpenHouseLayer, NOT_BUILT},
        {"GetEntityChildWithDescription", &createGetEntityChildWithDescription,
         &runEffect<Set, GetEntityChildWithDescriptionEffect, &Set::GetEntityChildWithDescription>},
        {"CreateComponent", &createCreateComponent, NOT_BUILT},
        {"AddCommand", &createAddCommand, NOT_BUILT},
        {"AddEntityToComponentArray", &createAddEntityToComponentArray, NOT_BUILT},
        {"RemoveCommand", &createRemoveCommand, NOT_BUILT},
        {"AddFreeplayEventPool", &createAddFreeplayEventPool, NOT_BUILT},
        {"ExecuteCommand", &createExecuteCommand, NOT_BUILT},
        {"RegisterUnit", &createRegisterUnit, NOT_BUILT},
        {"RotateObject", &createRotateObject, &runEffect<Set, RotateObjectEffect, &Set::RotateObject>},
        {"SetEntityPositionToPositionUnderMouse", &createSetEntityPositionToPositionUnderMouse,
         &runEffect<Set, SetEntityPositionToPositionUnderMouseEffect,
                    &Set::SetEntityPositionToPositionUnderMouse>},
        {"SetPlayerControl", &createSetPlayerControl, NOT_BUILT},
        {"GetNextEntryFromEntityList", &createGetNextEntryFromEntityList,
         &runEffect<Set, GetNextEntryFromEntityListEffect, &Set::GetNextEntryFromEntityList>},
        {"TriggerWaitAction", &createTriggerWaitAction, NOT_BUILT},
        {"UnlinkFromParent", &createUnlinkFromParent,
         &runEffect<Set, UnlinkFromParentEffect, &Set::UnlinkFromParent>},
        {"MoveToTarget", &createMoveToTarget, NOT_BUILT},
        {"LinkEntityToParent", &createLinkEntityToParent,
         &runEffect<Set, LinkEntityToParentEffect, &Set::LinkEntityToParent>},
        {"TranslateString", &createTranslateString, NOT_BUILT},
        {"PlayAnimationOnClient", &createPlayAnimationOnClient,
         &runEffect<Set, PlayAnimationOnClientEffect, &Set::PlayAnimationOnClient>},
        {"WriteStringvarToEntityList", &createWriteStringvarToEntityList,
         &runEffect<Set, WriteStringvarToEntityListEffect, &Set::WriteStringvarToEntityList>},
        {"FlagPersonAsDrunk", &createFlagPersonAsDrunk,
         &runEffect<Set, FlagPersonAsDrunkEffect, &Set::FlagPersonAsDrunk>},
        {"SetSirenState", &createSetSirenState, NOT_BUILT},
        {"ConvertEntityToVariable", &createConvertEntityToVariable,
         &runEffect<Set, ConvertEntityToVariableEffect, &Set::ConvertEntityToVariable>},
        {"OpenDoor", &createOpenDoor, NOT_BUILT},
        {"UnregisterUnit", &createUnregisterUnit, NOT_BUILT},
        {"SetRenderQueueId", &createSetRenderQueueId,
         &runEffect<Set, SetRenderQueueIdEffect, &Set::SetRenderQueueId>},
        {"LogCommands", &createLogCommands, NOT_BUILT},
        {"OpenUrl", &createOpenUrl, &runEffect<Set, OpenUrlEffect, &Set::OpenUrl>},
        {"PushWaitUntilPropertyIsValueAction", &createPushWaitUntilPropertyIsValueAction, NOT_BUILT},
        {"PushSetCampPropertyAction", &createPushSetCampPropertyAction, NOT_BUILT},
        {"ChangeUnitDepartment", &createChangeUnitDepartment, NOT_BUILT},
        {"ModifyVehicleStartPersonal", &createModifyVehicleStartPersonal, NOT_BUILT},
        {"SetUnitPool", &createSetUnitPool, NOT_BUILT},
        {"MountProject", &createMountProject, NOT_BUILT},
        {"UnmountAsset", &createUnmountAsset, NOT_BUILT},
        {"SetLanguage", &createSetLanguage, NOT_BUILT},
        {"CreateSecondViewport", &createCreateSecondViewport,
         &runEffect<Set, CreateSecondViewportEffect, &Set::CreateSecondViewport>},
        {"UnlockAchievements", &createUnlockAchievements, NOT_BUILT},
        {"ForceHelicopterFlying", &createForceHelicopterFlying,
         &runEffect<Set, FlagPersonAsDrunkEffect, &Set::ForceHelicopterFlying>},
        {"SetSimulatingMode", &createSetSimulatingMode, NOT_BUILT},
        {"SetTextureUVPosition", &createSetTextureUVPosition,
         &runEffect<Set, SetTextureUVPositionEffect, &Set::SetTextureUVPosition>},
        {"DoSthCool", &createDoSthCool, &runEffect<Set, SetTextureUVPositionEffect, &Set::DoSthCool>},
        {"SendCarTowed", &createSendCarTowed, NOT_BUILT},
        {"SuppressCloudSync", &createSuppressCloudSync, &runEffect<Set, Effect, &Set::SuppressCloudSync>},
    };
    return names;
}

} // namespace script
