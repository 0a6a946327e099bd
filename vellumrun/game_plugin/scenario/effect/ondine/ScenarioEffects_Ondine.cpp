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

// Names whose handler is not written yet run nowhere, so the runtime reports them.
constexpr Set::Run NOT_BUILT = nullptr;
} // namespace

const ScenarioEffects_Ondine::Table& ScenarioEffects_Ondine::table()
{
    using namespace ondine;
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
        {"SetPlayerId", &createSetPlayerId, NOT_BUILT},
        {"LightOnOff", &createLightOnOff, NOT_BUILT},
        {"ToggleLight", &createToggleLight, NOT_BUILT},
        {"SetStatusIcon", &createSetStatusIcon, NOT_BUILT},
        {"SetStatusBar", &createSetStatusBar, NOT_BUILT},
        {"DestroyObject", &createDestroyObject, NOT_BUILT},
        {"KillPerson", &createKillPerson, NOT_BUILT},
        {"GetTargetEntity", &createGetTargetEntity, NOT_BUILT},
        {"FadeInOut", &createFadeInOut, NOT_BUILT},
        {"SetLocalTransform", &createSetLocalTransform, NOT_BUILT},
        {"GetTransform", &createGetTransform, NOT_BUILT},
        {"ActivateComponent", &createActivateComponent, NOT_BUILT},
        {"PlayGlobalSound", &createPlayGlobalSound, NOT_BUILT},
        {"MoveAction", &createMoveAction, NOT_BUILT},
        {"ExecuteActionWithoutParameters", &createExecuteActionWithoutParameters, NOT_BUILT},
        {"ClearActionPlan", &createClearActionPlan, NOT_BUILT},
        {"RemoveAction", &createRemoveAction, NOT_BUILT},
        {"PlayLocalSound", &createPlayLocalSound, NOT_BUILT},
        {"PlayAnimation", &createPlayAnimation, NOT_BUILT},
        {"ShowSupervisor", &createShowSupervisor, NOT_BUILT},
        {"ChangeMouseIcon", &createChangeMouseIcon, NOT_BUILT},
        {"ResetMouseIcon", &createResetMouseIcon, NOT_BUILT},
    };
    return names;
}

} // namespace script
