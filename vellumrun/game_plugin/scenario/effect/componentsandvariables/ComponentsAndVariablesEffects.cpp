/*
 * Builds the name table for the components-and-variables effects. Each entry ties the name a
 * scenario record uses to two things: the factory that reads that record's tokens, and a runEffect
 * instantiation that hands the built record, typed as the given struct, to the matching member
 * handler. The table is a function-local static, so it is built on the first call to table(), and
 * every later call returns the same object. The records' full types come from the three family
 * headers included here; runEffect needs complete types where the forward declarations in
 * ComponentsAndVariablesEffects.h are not enough.
 */
#include "scenario/effect/componentsandvariables/ComponentsAndVariablesEffects.h"

#include "scenario/effect/componentsandvariables/ArrayPropertyEffects.h"
#include "scenario/effect/componentsandvariables/ComponentPropertyEffects.h"
#include "scenario/effect/componentsandvariables/VariableEffects.h"

namespace script
{

namespace
{
using Set = ComponentsAndVariablesEffects;
} // namespace

const ComponentsAndVariablesEffects::Table& ComponentsAndVariablesEffects::table()
{
    using namespace componentsandvariables;
    // Keep each runEffect's record type the one its factory creates: the factories return a plain
    // Effect*, so this table is the only place the pairing is kept. The names are spelled exactly
    // as given, including the lowercase writeComponentPropertyToEntityList. Three entries share
    // SetComponentPropertyEffect. SetPropertyFromComponentByCampReflection and
    // SetComponentProperty both reach the SetComponentProperty handler and differ only in their
    // factory. SetProperty has a handler of its own.
    static const Table names{
        {"LogComponentValue", &createLogComponentValue,
         &runEffect<Set, LogComponentValueEffect, &Set::LogComponentValue>},
        {"WriteComponentPropertyToStringvar", &createWriteComponentPropertyToStringvar,
         &runEffect<Set, WriteComponentPropertyToStringvarEffect, &Set::WriteComponentPropertyToStringvar>},
        {"writeComponentPropertyToEntityList", &createWriteComponentPropertyToEntityList,
         &runEffect<Set, WriteComponentPropertyToEntityListEffect, &Set::writeComponentPropertyToEntityList>},
        {"LogAllComponentProperties", &createLogAllComponentProperties,
         &runEffect<Set, LogAllComponentPropertiesEffect, &Set::LogAllComponentProperties>},
        {"LogAllComponentsFromEntity", &createLogAllComponentsFromEntity,
         &runEffect<Set, LogAllComponentsFromEntityEffect, &Set::LogAllComponentsFromEntity>},
        {"WriteCameraEntityToEntityList", &createWriteCameraEntityToEntityList,
         &runEffect<Set, WriteCameraEntityToEntityListEffect, &Set::WriteCameraEntityToEntityList>},
        {"WriteCoreEntityToEntityList", &createWriteCoreEntityToEntityList,
         &runEffect<Set, WriteCoreEntityToEntityListEffect, &Set::WriteCoreEntityToEntityList>},
        {"ToggleVariableValue", &createToggleVariableValue,
         &runEffect<Set, ToggleVariableValueEffect, &Set::ToggleVariableValue>},
        {"ToggleStringvarValue", &createToggleStringvarValue,
         &runEffect<Set, ToggleStringvarValueEffect, &Set::ToggleStringvarValue>},
        {"ConvertVariableToStringvar", &createConvertVariableToStringvar,
         &runEffect<Set, ConvertVariableToStringvarEffect, &Set::ConvertVariableToStringvar>},
        {"AppendStringToStringVar", &createAppendStringToStringVar,
         &runEffect<Set, AppendStringToStringVarEffect, &Set::AppendStringToStringVar>},
        {"ConvertStringvarToVariable", &createConvertStringvarToVariable,
         &runEffect<Set, ConvertStringvarToVariableEffect, &Set::ConvertStringvarToVariable>},
        {"LogComponentArrayValue", &createLogComponentArrayValue,
         &runEffect<Set, LogComponentArrayValueEffect, &Set::LogComponentArrayValue>},
        {"SetPropertyFromComponentByCampReflection", &createSetPropertyFromComponentByCampReflection,
         &runEffect<Set, SetComponentPropertyEffect, &Set::SetComponentProperty>},
        {"SetProperty", &createSetProperty, &runEffect<Set, SetComponentPropertyEffect, &Set::SetProperty>},
        {"SetComponentProperty", &createSetComponentProperty,
         &runEffect<Set, SetComponentPropertyEffect, &Set::SetComponentProperty>},
        {"WriteArrayEntriesIntoTheLog", &createWriteArrayEntriesIntoTheLog,
         &runEffect<Set, WriteArrayEntriesIntoTheLogEffect, &Set::WriteArrayEntriesIntoTheLog>},
        {"WriteArrayEntriesIntoEntityList", &createWriteArrayEntriesIntoEntityList,
         &runEffect<Set, WriteArrayEntriesIntoEntityListEffect, &Set::WriteArrayEntriesIntoEntityList>},
        {"AddEntryToPropertyArray", &createAddEntryToPropertyArray,
         &runEffect<Set, AddEntryToPropertyArrayEffect, &Set::AddEntryToPropertyArray>},
        {"RemoveEntryFromPropertyArray", &createRemoveEntryFromPropertyArray,
         &runEffect<Set, RemoveEntryFromPropertyArrayEffect, &Set::RemoveEntryFromPropertyArray>},
        {"CreateComponentById", &createCreateComponentById,
         &runEffect<Set, CreateComponentByIdEffect, &Set::CreateComponentById>},
    };
    // The reference stays valid for the rest of the program, since it names the static.
    return names;
}

} // namespace script
