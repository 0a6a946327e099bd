#pragma once

#include "scenario/effect/EffectSet.h"

namespace script
{

namespace varek
{
struct ActivateTriggerEffect;
struct SetVariableEffect;
struct SetVariableRandomEffect;
struct VariableModifyEffect;
struct ConvertEntityToVariableEffect;
struct WriteStringvarToEntityListEffect;
} // namespace varek

// Effects on units, entity lists, actions, variables, trigger activation, freeplay events, GUI and camera
// tracks. Its records live in script::varek, one header per family; the handlers are
// defined in the family's source file.
class ScenarioEffects_Varek : public EffectSet<ScenarioEffects_Varek>
{
public:
    using EffectSet::EffectSet;

    bool ExecuteEffect(Effect* record) { return execute(*record, EffectContext{}); }

    static const Table& table();

    // Trigger control
    void ActivateTrigger(varek::ActivateTriggerEffect& record, const EffectContext& context);
    void ActivateGlobalTrigger(varek::ActivateTriggerEffect& record, const EffectContext& context);

    // Variables
    void SetVariable(varek::SetVariableEffect& record, const EffectContext& context);
    void SetVariableRandom(varek::SetVariableRandomEffect& record, const EffectContext& context);
    void VariableModify(varek::VariableModifyEffect& record, const EffectContext& context);
    void ConvertEntityToVariable(varek::ConvertEntityToVariableEffect& record, const EffectContext& context);
    void WriteStringvarToEntityList(varek::WriteStringvarToEntityListEffect& record,
                                    const EffectContext& context);
};

} // namespace script
