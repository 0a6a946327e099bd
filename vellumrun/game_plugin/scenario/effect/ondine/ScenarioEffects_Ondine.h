/*
 * Declares the handlers of the general effect set as members of an EffectSet built on this class
 * itself, with table() supplying the bindings from names to handlers. Each handler takes its
 * parsed record by mutable reference together with an EffectContext. In the map, time,
 * script-control and unit-state families, only GetTransform passes the context on, and the rest
 * leave it unnamed. Handlers reach the scenario handler through the inherited handler member,
 * which they use to resolve variables and write results.
 */
#pragma once

#include "scenario/effect/EffectSet.h"

namespace script
{

namespace ondine
{
// These are forward declarations only, so this header pulls in no family headers; any code that
// builds or reads a record includes its family header for the full type.
struct CreateJsonRootEffect;
struct WriteJsonEffect;
struct AddValueToRootEffect;
struct AddValueListToRootEffect;
struct AddValueToValueListEffect;
struct ReadJsonEffect;
struct GetValueFromJsonEffect;
struct AddEntityToEntityListEffect;
struct GetSizeOfEntityListEffect;
struct SetLocalEntityListGlobalEffect;
struct GetAllEntitiesWithComponentEffect;
struct GetNumberOfEntitiesOutOfEntityListEffect;
struct RemoveAllEntitiesWithComponentEffect;
struct RemoveAllEntitiesWithoutComponentEffect;
struct GetAllEntitiesWithNameEffect;
struct RemoveAllEntitiesWithNameEffect;
struct SetLocalVariableGlobalEffect;
struct SetStringVariableToValueEffect;
struct SetVariableFromComponentEffect;
struct SetDayTimeEffect;
struct DoLogEntryEffect;
struct LoadMapEffect;
struct GetPositionUnderMouseEffect;
struct StartScenarioEffect;
struct StopScenarioEffect;
struct SetPlayerIdEffect;
struct ActivateComponentEffect;
struct LightOnOffEffect;
struct ToggleLightEffect;
struct SetStatusIconEffect;
struct SetStatusBarEffect;
struct DestroyObjectEffect;
struct KillPersonEffect;
struct GetTargetEntityEffect;
struct FadeInOutEffect;
struct SetLocalTransformEffect;
struct GetTransformEffect;
struct PlayGlobalSoundEffect;
struct MoveActionEffect;
struct ExecuteActionWithoutParametersEffect;
struct ClearActionPlanEffect;
struct RemoveActionEffect;
struct PlayLocalSoundEffect;
struct PlayAnimationEffect;
struct ShowSupervisorEffect;
struct ChangeMouseIconEffect;
struct ResetMouseIconEffect;
} // namespace ondine

// General effects: JSON trees, value lists, entity lists, variables, map, time, log,
// script control, unit state, actions and sounds. Its records live in script::ondine,
// one header per family; the handlers are defined in the family's source file.
class ScenarioEffects_Ondine : public EffectSet<ScenarioEffects_Ondine>
{
public:
    using EffectSet::EffectSet;

    // Defined in ScenarioEffects_Ondine.cpp and static, so reading the bindings needs no instance.
    static const Table& table();

    // JSON trees and value lists
    void CreateJsonRoot(ondine::CreateJsonRootEffect& record, const EffectContext& context);
    void WriteJson(ondine::WriteJsonEffect& record, const EffectContext& context);
    void AddValueToRoot(ondine::AddValueToRootEffect& record, const EffectContext& context);
    void AddValueListToRoot(ondine::AddValueListToRootEffect& record, const EffectContext& context);
    void AddValueToValueList(ondine::AddValueToValueListEffect& record, const EffectContext& context);
    void ReadJson(ondine::ReadJsonEffect& record, const EffectContext& context);
    void GetValueFromJson(ondine::GetValueFromJsonEffect& record, const EffectContext& context);

    // Entity lists
    void AddEntityToEntityList(ondine::AddEntityToEntityListEffect& record, const EffectContext& context);
    void GetSizeOfEntityList(ondine::GetSizeOfEntityListEffect& record, const EffectContext& context);
    void SetLocalEntityListGlobal(ondine::SetLocalEntityListGlobalEffect& record,
                                  const EffectContext& context);
    void GetAllEntitiesWithComponent(ondine::GetAllEntitiesWithComponentEffect& record,
                                     const EffectContext& context);
    // Runs records of type GetNumberOfEntitiesOutOfEntityListEffect, although scripts name the
    // effect GetEntitiesOutOfEntityList.
    void GetEntitiesOutOfEntityList(ondine::GetNumberOfEntitiesOutOfEntityListEffect& record,
                                    const EffectContext& context);
    void RemoveAllEntitiesWithComponent(ondine::RemoveAllEntitiesWithComponentEffect& record,
                                        const EffectContext& context);
    void RemoveAllEntitiesWithoutComponent(ondine::RemoveAllEntitiesWithoutComponentEffect& record,
                                           const EffectContext& context);
    void GetAllEntitiesWithName(ondine::GetAllEntitiesWithNameEffect& record, const EffectContext& context);
    void RemoveAllEntitiesWithName(ondine::RemoveAllEntitiesWithNameEffect& record,
                                   const EffectContext& context);

    // Variables
    void SetLocalVariableGlobal(ondine::SetLocalVariableGlobalEffect& record, const EffectContext& context);
    void SetStringVariableToValue(ondine::SetStringVariableToValueEffect& record,
                                  const EffectContext& context);
    void SetVariableFromComponent(ondine::SetVariableFromComponentEffect& record,
                                  const EffectContext& context);

    // Map, time and log
    void SetDayTime(ondine::SetDayTimeEffect& record, const EffectContext& context);
    // Logs the resolved message at a level named exactly TRACE, DEBUG, INFO, WARNING, ERROR or
    // NONE, and only while the update budget accepts its length; any other level name writes
    // nothing.
    void DoLogEntry(ondine::DoLogEntryEffect& record, const EffectContext& context);
    // Sets the session up for freeplay on the named map and then triggers the game start; a name
    // left at no_asset is refused with an error.
    void LoadMap(ondine::LoadMapEffect& record, const EffectContext& context);
    // Writes the ground point under the cursor as "x y z" into the string variable that the record
    // names.
    void GetPositionUnderMouse(ondine::GetPositionUnderMouseEffect& record, const EffectContext& context);

    // Scripts started and stopped at run time
    void StartScenario(ondine::StartScenarioEffect& record, const EffectContext& context);
    // Stops and deletes every running script named by a readable path, whereas a refused
    // StartScenario leaves its start, and the effects after it, for the next update.
    void StopScenario(ondine::StopScenarioEffect& record, const EffectContext& context);

    // Unit state
    void SetPlayerId(ondine::SetPlayerIdEffect& record, const EffectContext& context);
    // Sets the active state of the component found by the hash of its resolved name, on each
    // listed entity.
    void ActivateComponent(ondine::ActivateComponentEffect& record, const EffectContext& context);
    // Switches vehicle lamps or blinkers through each listed entity's road-vehicle component.
    void LightOnOff(ondine::LightOnOffEffect& record, const EffectContext& context);
    // Flips every light entity of the named type that each listed vehicle reports.
    void ToggleLight(ondine::ToggleLightEffect& record, const EffectContext& context);
    // This handler and SetStatusBar both need the list not left at no_list and a known icon or bar
    // name, and both check these once, before any entity is touched.
    void SetStatusIcon(ondine::SetStatusIconEffect& record, const EffectContext& context);
    void SetStatusBar(ondine::SetStatusBarEffect& record, const EffectContext& context);
    // Destroys each listed entity on the main map.
    void DestroyObject(ondine::DestroyObjectEffect& record, const EffectContext& context);
    // Kills each listed person, optionally charging the kill to the latest current freeplay event.
    void KillPerson(ondine::KillPersonEffect& record, const EffectContext& context);
    // Appends the id of the entity under the cursor to the entity list that the record names.
    void GetTargetEntity(ondine::GetTargetEntityEffect& record, const EffectContext& context);
    // Starts a fade on each listed entity that lasts the resolved number of seconds.
    void FadeInOut(ondine::FadeInOutEffect& record, const EffectContext& context);
    // Links each listed entity to the parent parameter's entity and sets its local position and
    // rotation.
    void SetLocalTransform(ondine::SetLocalTransformEffect& record, const EffectContext& context);
    // Writes each visited entity's position and rotation, the rotation in radians, into two string
    // variables.
    void GetTransform(ondine::GetTransformEffect& record, const EffectContext& context);

    // Actions, sounds, animations and the mouse cursor
    void PlayGlobalSound(ondine::PlayGlobalSoundEffect& record, const EffectContext& context);
    void MoveAction(ondine::MoveActionEffect& record, const EffectContext& context);
    void ExecuteActionWithoutParameters(ondine::ExecuteActionWithoutParametersEffect& record,
                                        const EffectContext& context);
    void ClearActionPlan(ondine::ClearActionPlanEffect& record, const EffectContext& context);
    void RemoveAction(ondine::RemoveActionEffect& record, const EffectContext& context);
    void PlayLocalSound(ondine::PlayLocalSoundEffect& record, const EffectContext& context);
    void PlayAnimation(ondine::PlayAnimationEffect& record, const EffectContext& context);
    void ShowSupervisor(ondine::ShowSupervisorEffect& record, const EffectContext& context);
    void ChangeMouseIcon(ondine::ChangeMouseIconEffect& record, const EffectContext& context);
    void ResetMouseIcon(ondine::ResetMouseIconEffect& record, const EffectContext& context);
};

} // namespace script
