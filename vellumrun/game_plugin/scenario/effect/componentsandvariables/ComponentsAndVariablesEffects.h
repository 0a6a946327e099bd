/*
 * Declares the effect set for component properties, array properties, variables and the host's
 * special entities. ComponentsAndVariablesEffects derives from EffectSet with itself as the
 * template argument and takes over EffectSet's constructors. Each handler takes a mutable record
 * of one type from script::componentsandvariables and the run's EffectContext. The static table()
 * maps record names to the factories and to these handlers. The records are only forward-declared,
 * so includers of this header do not need the family headers.
 */
#pragma once

#include "scenario/effect/EffectSet.h"

namespace script
{

namespace componentsandvariables
{
// Forward declarations are enough here because the handlers take records only by reference; any
// file that runs an effect needs the full type from its family header.
struct LogComponentValueEffect;
struct WriteComponentPropertyToStringvarEffect;
struct LogAllComponentPropertiesEffect;
struct LogAllComponentsFromEntityEffect;
struct SetComponentPropertyEffect;
struct CreateComponentByIdEffect;
struct WriteComponentPropertyToEntityListEffect;
struct LogComponentArrayValueEffect;
struct WriteArrayEntriesIntoTheLogEffect;
struct WriteArrayEntriesIntoEntityListEffect;
struct AddEntryToPropertyArrayEffect;
struct RemoveEntryFromPropertyArrayEffect;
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

    // Returns the one shared name table, built on first use; the table's source file lists which
    // name reaches which handler.
    static const Table& table();

    // Single component properties. SetComponentProperty also runs
    // SetPropertyFromComponentByCampReflection.
    void SetComponentProperty(componentsandvariables::SetComponentPropertyEffect& record,
                              const EffectContext& context);
    // Takes the same record type as SetComponentProperty, but the table sends only the
    // "SetProperty" name here.
    void SetProperty(componentsandvariables::SetComponentPropertyEffect& record,
                     const EffectContext& context);
    void LogComponentValue(componentsandvariables::LogComponentValueEffect& record,
                           const EffectContext& context);
    void
    WriteComponentPropertyToStringvar(componentsandvariables::WriteComponentPropertyToStringvarEffect& record,
                                      const EffectContext& context);
    void LogAllComponentProperties(componentsandvariables::LogAllComponentPropertiesEffect& record,
                                   const EffectContext& context);
    void LogAllComponentsFromEntity(componentsandvariables::LogAllComponentsFromEntityEffect& record,
                                    const EffectContext& context);
    void CreateComponentById(componentsandvariables::CreateComponentByIdEffect& record,
                             const EffectContext& context);

    // Array properties
    void AddEntryToPropertyArray(componentsandvariables::AddEntryToPropertyArrayEffect& record,
                                 const EffectContext& context);
    void RemoveEntryFromPropertyArray(componentsandvariables::RemoveEntryFromPropertyArrayEffect& record,
                                      const EffectContext& context);
    void WriteArrayEntriesIntoTheLog(componentsandvariables::WriteArrayEntriesIntoTheLogEffect& record,
                                     const EffectContext& context);
    void
    WriteArrayEntriesIntoEntityList(componentsandvariables::WriteArrayEntriesIntoEntityListEffect& record,
                                    const EffectContext& context);
    // The lowercase name is the one the table's runEffect instantiation names, so renaming it
    // means changing that entry too.
    void writeComponentPropertyToEntityList(
        componentsandvariables::WriteComponentPropertyToEntityListEffect& record,
        const EffectContext& context);
    void LogComponentArrayValue(componentsandvariables::LogComponentArrayValueEffect& record,
                                const EffectContext& context);

    // Variables and string variables
    void AppendStringToStringVar(componentsandvariables::AppendStringToStringVarEffect& record,
                                 const EffectContext& context);
    // Writes the number as a stream prints it by default, so large values come out in exponent
    // form.
    void ConvertVariableToStringvar(componentsandvariables::ConvertVariableToStringvarEffect& record,
                                    const EffectContext& context);
    void ConvertStringvarToVariable(componentsandvariables::ConvertStringvarToVariableEffect& record,
                                    const EffectContext& context);
    // The toggles compare the current value with Value1 and write Value2 on a match, else Value1.
    void ToggleVariableValue(componentsandvariables::ToggleVariableValueEffect& record,
                             const EffectContext& context);
    void ToggleStringvarValue(componentsandvariables::ToggleStringvarValueEffect& record,
                              const EffectContext& context);

    // Entity lists of the host's special entities
    void WriteCameraEntityToEntityList(componentsandvariables::WriteCameraEntityToEntityListEffect& record,
                                       const EffectContext& context);
    // Both entity-list handlers empty the named list first and leave it empty when no entity is
    // found.
    void WriteCoreEntityToEntityList(componentsandvariables::WriteCoreEntityToEntityListEffect& record,
                                     const EffectContext& context);
};

} // namespace script
