#pragma once

#include "scenario/effect/EffectSet.h"

namespace script
{

namespace componentsandvariables
{
struct AppendStringToStringVarEffect;
struct ConvertVariableToStringvarEffect;
struct ConvertStringvarToVariableEffect;
struct ToggleVariableValueEffect;
struct ToggleStringvarValueEffect;
struct WriteCameraEntityToEntityListEffect;
struct WriteCoreEntityToEntityListEffect;
} // namespace componentsandvariables

// Effects on reflected component properties and variables. Its records live in
// script::componentsandvariables, one header per family; the handlers are defined in
// the family's source file.
class ComponentsAndVariablesEffects : public EffectSet<ComponentsAndVariablesEffects>
{
public:
    using EffectSet::EffectSet;

    static const Table& table();

    // Variables and string variables
    void AppendStringToStringVar(componentsandvariables::AppendStringToStringVarEffect& record,
                                 const EffectContext& context);
    void ConvertVariableToStringvar(componentsandvariables::ConvertVariableToStringvarEffect& record,
                                    const EffectContext& context);
    void ConvertStringvarToVariable(componentsandvariables::ConvertStringvarToVariableEffect& record,
                                    const EffectContext& context);
    void ToggleVariableValue(componentsandvariables::ToggleVariableValueEffect& record,
                             const EffectContext& context);
    void ToggleStringvarValue(componentsandvariables::ToggleStringvarValueEffect& record,
                              const EffectContext& context);

    // Entity lists of the host's special entities
    void WriteCameraEntityToEntityList(componentsandvariables::WriteCameraEntityToEntityListEffect& record,
                                       const EffectContext& context);
    void WriteCoreEntityToEntityList(componentsandvariables::WriteCoreEntityToEntityListEffect& record,
                                     const EffectContext& context);
};

} // namespace script
