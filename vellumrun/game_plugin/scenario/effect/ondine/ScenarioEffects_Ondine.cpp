/*
 * Binds each effect name a script can use in the general set to the factory that parses its record
 * and to the handler that runs it. Including every family header here supplies the full record
 * types that the factory pointers and the runEffect instantiations need, while
 * ScenarioEffects_Ondine.h only forward-declares them. Adding an effect takes a record and factory
 * in a family header, a handler declared on the class and defined in the family's source, and one
 * entry in this table.
 */
#include "scenario/effect/ondine/ScenarioEffects_Ondine.h"

#include "scenario/effect/ondine/ActionEffects.h"
#include "scenario/effect/ondine/EntityListEffects.h"
#include "scenario/effect/ondine/JsonEffects.h"
#include "scenario/effect/ondine/MapAndTimeEffects.h"
#include "scenario/effect/ondine/ScriptControlEffects.h"
#include "scenario/effect/ondine/UnitStateEffects.h"
#include "scenario/effect/ondine/VariableEffects.h"

namespace script
{

namespace
{
using Set = ScenarioEffects_Ondine;
} // namespace

// Returns a reference to a function-local static, so every caller shares one table, built on the
// first call under C++'s thread-safe initialization of local statics.
const ScenarioEffects_Ondine::Table& ScenarioEffects_Ondine::table()
{
    using namespace ondine;
    // Holds 47 entries, one for each handler the class declares. Each entry pairs the effect name
    // a script writes with its create function and with runEffect instantiated for the set, the
    // record type and the member handler. The name and the record type need not agree:
    // GetEntitiesOutOfEntityList runs GetNumberOfEntitiesOutOfEntityListEffect records. The order
    // is grouped by family but places ActivateComponent after GetTransform.
    static const Table names{
        {"CreateJsonRoot", &createCreateJsonRoot,
         &runEffect<Set, CreateJsonRootEffect, &Set::CreateJsonRoot>},
        {"WriteJson", &createWriteJson, &runEffect<Set, WriteJsonEffect, &Set::WriteJson>},
        {"AddValueToRoot", &createAddValueToRoot,
         &runEffect<Set, AddValueToRootEffect, &Set::AddValueToRoot>},
        {"AddValueListToRoot", &createAddValueListToRoot,
         &runEffect<Set, AddValueListToRootEffect, &Set::AddValueListToRoot>},
        {"AddValueToValueList", &createAddValueToValueList,
         &runEffect<Set, AddValueToValueListEffect, &Set::AddValueToValueList>},
        {"ReadJson", &createReadJson, &runEffect<Set, ReadJsonEffect, &Set::ReadJson>},
        {"GetValueFromJson", &createGetValueFromJson,
         &runEffect<Set, GetValueFromJsonEffect, &Set::GetValueFromJson>},
        {"AddEntityToEntityList", &createAddEntityToEntityList,
         &runEffect<Set, AddEntityToEntityListEffect, &Set::AddEntityToEntityList>},
        {"GetSizeOfEntityList", &createGetSizeOfEntityList,
         &runEffect<Set, GetSizeOfEntityListEffect, &Set::GetSizeOfEntityList>},
        {"SetLocalEntityListGlobal", &createSetLocalEntityListGlobal,
         &runEffect<Set, SetLocalEntityListGlobalEffect, &Set::SetLocalEntityListGlobal>},
        {"GetAllEntitiesWithComponent", &createGetAllEntitiesWithComponent,
         &runEffect<Set, GetAllEntitiesWithComponentEffect, &Set::GetAllEntitiesWithComponent>},
        {"GetEntitiesOutOfEntityList", &createGetEntitiesOutOfEntityList,
         &runEffect<Set, GetNumberOfEntitiesOutOfEntityListEffect, &Set::GetEntitiesOutOfEntityList>},
        {"RemoveAllEntitiesWithComponent", &createRemoveAllEntitiesWithComponent,
         &runEffect<Set, RemoveAllEntitiesWithComponentEffect, &Set::RemoveAllEntitiesWithComponent>},
        {"RemoveAllEntitiesWithoutComponent", &createRemoveAllEntitiesWithoutComponent,
         &runEffect<Set, RemoveAllEntitiesWithoutComponentEffect, &Set::RemoveAllEntitiesWithoutComponent>},
        {"GetAllEntitiesWithName", &createGetAllEntitiesWithName,
         &runEffect<Set, GetAllEntitiesWithNameEffect, &Set::GetAllEntitiesWithName>},
        {"RemoveAllEntitiesWithName", &createRemoveAllEntitiesWithName,
         &runEffect<Set, RemoveAllEntitiesWithNameEffect, &Set::RemoveAllEntitiesWithName>},
        {"SetLocalVariableGlobal", &createSetLocalVariableGlobal,
         &runEffect<Set, SetLocalVariableGlobalEffect, &Set::SetLocalVariableGlobal>},
        {"SetStringVariableToValue", &createSetStringVariableToValue,
         &runEffect<Set, SetStringVariableToValueEffect, &Set::SetStringVariableToValue>},
        {"SetVariableFromComponent", &createSetVariableFromComponent,
         &runEffect<Set, SetVariableFromComponentEffect, &Set::SetVariableFromComponent>},
        {"SetDayTime", &createSetDayTime, &runEffect<Set, SetDayTimeEffect, &Set::SetDayTime>},
        {"DoLogEntry", &createDoLogEntry, &runEffect<Set, DoLogEntryEffect, &Set::DoLogEntry>},
        {"LoadMap", &createLoadMap, &runEffect<Set, LoadMapEffect, &Set::LoadMap>},
        {"GetPositionUnderMouse", &createGetPositionUnderMouse,
         &runEffect<Set, GetPositionUnderMouseEffect, &Set::GetPositionUnderMouse>},
        {"StartScenario", &createStartScenario, &runEffect<Set, StartScenarioEffect, &Set::StartScenario>},
        {"StopScenario", &createStopScenario, &runEffect<Set, StopScenarioEffect, &Set::StopScenario>},
        {"SetPlayerId", &createSetPlayerId, &runEffect<Set, SetPlayerIdEffect, &Set::SetPlayerId>},
        {"LightOnOff", &createLightOnOff, &runEffect<Set, LightOnOffEffect, &Set::LightOnOff>},
        {"ToggleLight", &createToggleLight, &runEffect<Set, ToggleLightEffect, &Set::ToggleLight>},
        {"SetStatusIcon", &createSetStatusIcon, &runEffect<Set, SetStatusIconEffect, &Set::SetStatusIcon>},
        {"SetStatusBar", &createSetStatusBar, &runEffect<Set, SetStatusBarEffect, &Set::SetStatusBar>},
        {"DestroyObject", &createDestroyObject, &runEffect<Set, DestroyObjectEffect, &Set::DestroyObject>},
        {"KillPerson", &createKillPerson, &runEffect<Set, KillPersonEffect, &Set::KillPerson>},
        {"GetTargetEntity", &createGetTargetEntity,
         &runEffect<Set, GetTargetEntityEffect, &Set::GetTargetEntity>},
        {"FadeInOut", &createFadeInOut, &runEffect<Set, FadeInOutEffect, &Set::FadeInOut>},
        {"SetLocalTransform", &createSetLocalTransform,
         &runEffect<Set, SetLocalTransformEffect, &Set::SetLocalTransform>},
        {"GetTransform", &createGetTransform, &runEffect<Set, GetTransformEffect, &Set::GetTransform>},
        {"ActivateComponent", &createActivateComponent,
         &runEffect<Set, ActivateComponentEffect, &Set::ActivateComponent>},
        {"PlayGlobalSound", &createPlayGlobalSound,
         &runEffect<Set, PlayGlobalSoundEffect, &Set::PlayGlobalSound>},
        {"MoveAction", &createMoveAction, &runEffect<Set, MoveActionEffect, &Set::MoveAction>},
        {"ExecuteActionWithoutParameters", &createExecuteActionWithoutParameters,
         &runEffect<Set, ExecuteActionWithoutParametersEffect, &Set::ExecuteActionWithoutParameters>},
        {"ClearActionPlan", &createClearActionPlan,
         &runEffect<Set, ClearActionPlanEffect, &Set::ClearActionPlan>},
        {"RemoveAction", &createRemoveAction, &runEffect<Set, RemoveActionEffect, &Set::RemoveAction>},
        {"PlayLocalSound", &createPlayLocalSound,
         &runEffect<Set, PlayLocalSoundEffect, &Set::PlayLocalSound>},
        {"PlayAnimation", &createPlayAnimation, &runEffect<Set, PlayAnimationEffect, &Set::PlayAnimation>},
        {"ShowSupervisor", &createShowSupervisor,
         &runEffect<Set, ShowSupervisorEffect, &Set::ShowSupervisor>},
        {"ChangeMouseIcon", &createChangeMouseIcon,
         &runEffect<Set, ChangeMouseIconEffect, &Set::ChangeMouseIcon>},
        {"ResetMouseIcon", &createResetMouseIcon,
         &runEffect<Set, ResetMouseIconEffect, &Set::ResetMouseIcon>},
    };
    // The table has static storage, so the returned reference stays valid after the call returns.
    return names;
}

} // namespace script
