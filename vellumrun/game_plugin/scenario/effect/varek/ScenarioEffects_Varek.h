/*
 * Declares the handler class for the script::varek effect records. Each record type is only
 * forward-declared here, so this header needs none of the family headers, and each handler takes
 * its record by reference together with an EffectContext. The class passes itself to the EffectSet
 * template and takes over its constructors, and table() is a static member, so what it returns
 * does not depend on any object. ExecuteEffect runs a single record through the inherited execute
 * with a default-built context. Handlers in one family share record types, and a few take a record
 * type declared for another handler.
 */
#pragma once

#include "scenario/effect/EffectSet.h"

namespace script
{

namespace varek
{
// These are declared only, without members. A handler body that reads a record's fields has to
// include the family header that defines it, as the handler sources do.
struct ActivateTriggerEffect;
struct SetVariableEffect;
struct SetVariableRandomEffect;
struct VariableModifyEffect;
struct ConvertEntityToVariableEffect;
struct WriteStringvarToEntityListEffect;
struct PickUnitsFromEntityListEffect;
struct PickClosestUnitsFromEntityListEffect;
struct ClearEntityIdListEffect;
struct AddSelectionToEntityIdListEffect;
struct AddUnitsFromTypeToEntityListEffect;
struct RemoveInvalidEntitiesFromListEffect;
struct GetEquipmentEntitesFromEntityListEffect;
struct GetEntityChildWithDescriptionEffect;
struct GetNextEntryFromEntityListEffect;
struct SelectUnitsEffect;
struct SetTransformEffect;
struct SpawnPlayerVehicleEffect;
struct SpawnObjectEffect;
struct RotateObjectEffect;
struct SetEntityPositionToPositionUnderMouseEffect;
struct LinkEntityToParentEffect;
struct UnlinkFromParentEffect;
struct SetNameEffect;
struct DestroyComponentEffect;
struct CreateComponentEffect;
struct AddEntityToComponentArrayEffect;
struct SetupOpenHouseForBurningEffect;
struct ShowOpenHouseLayerEffect;
struct ShowTextEffect;
struct ShowLetterBoxesEffect;
struct ShowSubtitleEffect;
struct ShowChoiceDialogueEffect;
struct DisablePlayerControlEffect;
struct SetPlayerControlEffect;
struct TranslateStringEffect;
struct WriteActionPlanToStringVarEffect;
struct UseEquipmentActionEffect;
struct GetEquipmentEffect;
struct TurnToActionEffect;
struct PlayLocalSoundWithCustomVolumeEffect;
struct TriggerWaitActionEffect;
struct MoveToTargetEffect;
struct PushWaitUntilPropertyIsValueActionEffect;
struct PushSetCampPropertyActionEffect;
struct RegisterUnitEffect;
struct UnregisterUnitEffect;
struct SetMaximumUnitAmountEffect;
struct ChangeUnitDepartmentEffect;
struct ModifyVehicleStartPersonalEffect;
struct SetUnitPoolEffect;
struct AddCommandEffect;
struct RemoveCommandEffect;
struct ExecuteCommandEffect;
struct LogCommandsEffect;
struct EnableFreeplayEventsEffect;
struct StartEventEffect;
struct AddFreeplayEventPoolEffect;
struct MoveCameraOnCameraTrackEffect;
struct FlagPersonAsDrunkEffect;
struct SetSirenStateEffect;
struct OpenDoorEffect;
struct SendCarTowedEffect;
struct EnableFirefighterChangeSuitEffect;
struct PlayAnimationOnClientEffect;
struct SetRenderQueueIdEffect;
struct SetTextureUVPositionEffect;
struct CreateSecondViewportEffect;
struct OpenUrlEffect;
struct MountProjectEffect;
struct UnmountAssetEffect;
struct SetLanguageEffect;
struct UnlockAchievementsEffect;
struct SetMusicLevelEffect;
struct ActivateLayerEffect;
} // namespace varek

// Effects on units, entity lists, actions, variables, trigger activation, freeplay events, GUI and camera
// tracks. Its records live in script::varek, one header per family; the handlers are
// defined in the family's source file.
class ScenarioEffects_Varek : public EffectSet<ScenarioEffects_Varek>
{
public:
    using EffectSet::EffectSet;

    // The record is dereferenced without a check, so a null pointer must not be passed. The
    // EffectContext{} is value-initialized, so the handler gets no caller-supplied context, and
    // the bool is whatever execute reports.
    bool ExecuteEffect(Effect* record) { return execute(*record, EffectContext{}); }

    // It is static, so the table it returns does not depend on any ScenarioEffects_Varek object.
    static const Table& table();

    // Trigger control
    void ActivateTrigger(varek::ActivateTriggerEffect& record, const EffectContext& context);
    // It takes the same record type as ActivateTrigger. It differs in treating the name as a
    // global trigger name, which it passes to a static ScenarioHandler call.
    void ActivateGlobalTrigger(varek::ActivateTriggerEffect& record, const EffectContext& context);

    // Variables
    void SetVariable(varek::SetVariableEffect& record, const EffectContext& context);
    void SetVariableRandom(varek::SetVariableRandomEffect& record, const EffectContext& context);
    void VariableModify(varek::VariableModifyEffect& record, const EffectContext& context);
    void ConvertEntityToVariable(varek::ConvertEntityToVariableEffect& record, const EffectContext& context);
    void WriteStringvarToEntityList(varek::WriteStringvarToEntityListEffect& record,
                                    const EffectContext& context);

    // Entity lists
    void PickUnitsFromEntityList(varek::PickUnitsFromEntityListEffect& record, const EffectContext& context);
    void PickClosestUnitsFromEntityList(varek::PickClosestUnitsFromEntityListEffect& record,
                                        const EffectContext& context);
    void ClearEntityIdList(varek::ClearEntityIdListEffect& record, const EffectContext& context);
    void AddSelectionToEntityIdList(varek::AddSelectionToEntityIdListEffect& record,
                                    const EffectContext& context);
    void AddUnitsFromTypeToEntityList(varek::AddUnitsFromTypeToEntityListEffect& record,
                                      const EffectContext& context);
    void RemoveInvalidEntitiesFromList(varek::RemoveInvalidEntitiesFromListEffect& record,
                                       const EffectContext& context);
    void GetEquipmentEntitesFromEntityList(varek::GetEquipmentEntitesFromEntityListEffect& record,
                                           const EffectContext& context);
    void GetEntityChildWithDescription(varek::GetEntityChildWithDescriptionEffect& record,
                                       const EffectContext& context);
    void GetNextEntryFromEntityList(varek::GetNextEntryFromEntityListEffect& record,
                                    const EffectContext& context);
    void SelectUnits(varek::SelectUnitsEffect& record, const EffectContext& context);

    // Placement and spawning
    void SetTransform(varek::SetTransformEffect& record, const EffectContext& context);
    void SpawnPlayerVehicle(varek::SpawnPlayerVehicleEffect& record, const EffectContext& context);
    void SpawnObject(varek::SpawnObjectEffect& record, const EffectContext& context);
    void RotateObject(varek::RotateObjectEffect& record, const EffectContext& context);
    void SetEntityPositionToPositionUnderMouse(varek::SetEntityPositionToPositionUnderMouseEffect& record,
                                               const EffectContext& context);
    void LinkEntityToParent(varek::LinkEntityToParentEffect& record, const EffectContext& context);
    void UnlinkFromParent(varek::UnlinkFromParentEffect& record, const EffectContext& context);
    void SetName(varek::SetNameEffect& record, const EffectContext& context);

    // Components and OpenHouses
    void DestroyComponent(varek::DestroyComponentEffect& record, const EffectContext& context);
    void CreateComponent(varek::CreateComponentEffect& record, const EffectContext& context);
    void AddEntityToComponentArray(varek::AddEntityToComponentArrayEffect& record,
                                   const EffectContext& context);
    void SetupOpenHouseForBurning(varek::SetupOpenHouseForBurningEffect& record,
                                  const EffectContext& context);
    void ShowOpenHouseLayer(varek::ShowOpenHouseLayerEffect& record, const EffectContext& context);

    // GUI texts and player control
    void ShowText(varek::ShowTextEffect& record, const EffectContext& context);
    void ShowLetterBoxes(varek::ShowLetterBoxesEffect& record, const EffectContext& context);
    void ShowSubtitle(varek::ShowSubtitleEffect& record, const EffectContext& context);
    void ShowChoiceDialogue(varek::ShowChoiceDialogueEffect& record, const EffectContext& context);
    void DisablePlayerControl(varek::DisablePlayerControlEffect& record, const EffectContext& context);
    void SetPlayerControl(varek::SetPlayerControlEffect& record, const EffectContext& context);
    void TranslateString(varek::TranslateStringEffect& record, const EffectContext& context);

    // Actions
    void WriteActionPlanToStringVar(varek::WriteActionPlanToStringVarEffect& record,
                                    const EffectContext& context);
    void UseEquipmentAction(varek::UseEquipmentActionEffect& record, const EffectContext& context);
    void GetEquipment(varek::GetEquipmentEffect& record, const EffectContext& context);
    void TurnToAction(varek::TurnToActionEffect& record, const EffectContext& context);
    void PlayLocalSoundWithCustomVolume(varek::PlayLocalSoundWithCustomVolumeEffect& record,
                                        const EffectContext& context);
    void TriggerWaitAction(varek::TriggerWaitActionEffect& record, const EffectContext& context);
    void MoveToTarget(varek::MoveToTargetEffect& record, const EffectContext& context);
    void PushWaitUntilPropertyIsValueAction(varek::PushWaitUntilPropertyIsValueActionEffect& record,
                                            const EffectContext& context);
    void PushSetCampPropertyAction(varek::PushSetCampPropertyActionEffect& record,
                                   const EffectContext& context);

    // Unit registration and commands
    void RegisterUnit(varek::RegisterUnitEffect& record, const EffectContext& context);
    // UnregisterUnit and SetMaximumUnitAmount turn the record's player id into a player index. An
    // index with no player makes either one return without changes.
    void UnregisterUnit(varek::UnregisterUnitEffect& record, const EffectContext& context);
    // An order-info name of exactly "All" changes every order info that some unit spawn point on
    // the main map lists, instead of one.
    void SetMaximumUnitAmount(varek::SetMaximumUnitAmountEffect& record, const EffectContext& context);
    // Only the order-info name gets string variables replaced. The department word must be exactly
    // fire, ambulance, police or tech, and anything else sets DEPARTMENT_NONE.
    void ChangeUnitDepartment(varek::ChangeUnitDepartmentEffect& record, const EffectContext& context);
    // It clamps the new count so the whole start crew stays within varek::MAX_CREW_SIZE. A seat
    // count of exactly -1 leaves the personnel space as it is.
    void ModifyVehicleStartPersonal(varek::ModifyVehicleStartPersonalEffect& record,
                                    const EffectContext& context);
    // It replaces string variables in the pool name and hands it to the game's unit-pool helper
    // for the local player. Its record shares its description text with
    // ModifyVehicleStartPersonal.
    void SetUnitPool(varek::SetUnitPoolEffect& record, const EffectContext& context);
    // AddCommand puts a command at the front of each unit's list when it is not there yet, and
    // RemoveCommand takes out its first occurrence. Either one asks the game to refresh the
    // selection only when some list changed.
    void AddCommand(varek::AddCommandEffect& record, const EffectContext& context);
    void RemoveCommand(varek::RemoveCommandEffect& record, const EffectContext& context);
    // It writes 1 to the record's result variable once all checks pass, before the command runs.
    // It writes 0 on any failed lookup or check.
    void ExecuteCommand(varek::ExecuteCommandEffect& record, const EffectContext& context);
    // It logs each command id on the listed units' command lists, by name when the host's command
    // manager knows it. Only the entity list is read from the record.
    void LogCommands(varek::LogCommandsEffect& record, const EffectContext& context);

    // Freeplay events
    void EnableFreeplayEvents(varek::EnableFreeplayEventsEffect& record, const EffectContext& context);
    void StartEvent(varek::StartEventEffect& record, const EffectContext& context);
    void AddFreeplayEventPool(varek::AddFreeplayEventPoolEffect& record, const EffectContext& context);
    // Camera track
    void MoveCameraOnCameraTrack(varek::MoveCameraOnCameraTrackEffect& record, const EffectContext& context);

    // Vehicles, persons, rendering and others
    void FlagPersonAsDrunk(varek::FlagPersonAsDrunkEffect& record, const EffectContext& context);
    // It is declared with the FlagPersonAsDrunk record type, so it gets its parameters through
    // that record's fields.
    void ForceHelicopterFlying(varek::FlagPersonAsDrunkEffect& record, const EffectContext& context);
    void SetSirenState(varek::SetSirenStateEffect& record, const EffectContext& context);
    void OpenDoor(varek::OpenDoorEffect& record, const EffectContext& context);
    void SendCarTowed(varek::SendCarTowedEffect& record, const EffectContext& context);
    void EnableFirefighterChangeSuit(varek::EnableFirefighterChangeSuitEffect& record,
                                     const EffectContext& context);
    void PlayAnimationOnClient(varek::PlayAnimationOnClientEffect& record, const EffectContext& context);
    // It takes the plain Effect base record, so no family-specific fields reach it.
    void SuppressCloudSync(Effect& record, const EffectContext& context);
    void SetRenderQueueId(varek::SetRenderQueueIdEffect& record, const EffectContext& context);
    void SetTextureUVPosition(varek::SetTextureUVPositionEffect& record, const EffectContext& context);
    // It is declared with the SetTextureUVPosition record type and reads its parameters through
    // that record.
    void DoSthCool(varek::SetTextureUVPositionEffect& record, const EffectContext& context);
    void CreateSecondViewport(varek::CreateSecondViewportEffect& record, const EffectContext& context);
    void OpenUrl(varek::OpenUrlEffect& record, const EffectContext& context);

    // Projects, language and game settings
    void MountProject(varek::MountProjectEffect& record, const EffectContext& context);
    void UnmountAsset(varek::UnmountAssetEffect& record, const EffectContext& context);
    void SetLanguage(varek::SetLanguageEffect& record, const EffectContext& context);
    void UnlockAchievements(varek::UnlockAchievementsEffect& record, const EffectContext& context);
    void SetMusicLevel(varek::SetMusicLevelEffect& record, const EffectContext& context);
    // It is declared with the EnableFirefighterChangeSuit record type, so both handlers read the
    // same fields.
    void SetSimulatingMode(varek::EnableFirefighterChangeSuitEffect& record, const EffectContext& context);
    void ActivateLayer(varek::ActivateLayerEffect& record, const EffectContext& context);
};

} // namespace script
