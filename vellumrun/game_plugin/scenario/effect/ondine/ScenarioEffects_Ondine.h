#pragma once

#include "scenario/effect/EffectSet.h"

namespace script
{

namespace ondine
{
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
} // namespace ondine

// General effects: JSON trees, value lists, entity lists, variables, map, time, log,
// script control, unit state, actions and sounds. Its records live in script::ondine,
// one header per family; the handlers are defined in the family's source file.
class ScenarioEffects_Ondine : public EffectSet<ScenarioEffects_Ondine>
{
public:
    using EffectSet::EffectSet;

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
    void DoLogEntry(ondine::DoLogEntryEffect& record, const EffectContext& context);
    void LoadMap(ondine::LoadMapEffect& record, const EffectContext& context);
    void GetPositionUnderMouse(ondine::GetPositionUnderMouseEffect& record, const EffectContext& context);

    // Scripts started and stopped at run time
    void StartScenario(ondine::StartScenarioEffect& record, const EffectContext& context);
    void StopScenario(ondine::StopScenarioEffect& record, const EffectContext& context);
};

} // namespace script
