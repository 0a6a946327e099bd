#include "scenario/effect/componentsandvariables/ComponentsAndVariablesEffects.h"

#include "scenario/effect/componentsandvariables/ArrayPropertyEffects.h"
#include "scenario/effect/componentsandvariables/ComponentPropertyEffects.h"
#include "scenario/effect/componentsandvariables/VariableEffects.h"

namespace script
{

namespace
{
using Set = ComponentsAndVariablesEffects;

// Names whose handler is not written yet run nowhere, so the runtime reports them.
constexpr Set::Run NOT_BUILT = nullptr;
} // namespace

const ComponentsAndVariablesEffects::Table& ComponentsAndVariablesEffects::table()
{
    using namespace componentsandvariables;
    static const Table names{
        {"LogComponentValue", &createLogComponentValue, NOT_BUILT},
        {"WriteComponentPropertyToStringvar", &createWriteComponentPropertyToStringvar, NOT_BUILT},
        {"writeComponentPropertyToEntityList", &createWriteComponentPropertyToEntityList, NOT_BUILT},
        {"LogAllComponentProperties", &createLogAllComponentProperties, NOT_BUILT},
        {"LogAllComponentsFromEntity", &createLogAllComponentsFromEntity, NOT_BUILT},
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
        {"LogComponentArrayValue", &createLogComponentArrayValue, NOT_BUILT},
        {"SetPropertyFromComponentByCampReflection", &createSetPropertyFromComponentByCampReflection,
         NOT_BUILT},
        {"SetProperty", &createSetProperty, NOT_BUILT},
        {"SetComponentProperty", &createSetComponentProperty, NOT_BUILT},
        {"WriteArrayEntriesIntoTheLog", &createWriteArrayEntriesIntoTheLog, NOT_BUILT},
        {"WriteArrayEntriesIntoEntityList", &createWriteArrayEntriesIntoEntityList, NOT_BUILT},
        {"AddEntryToPropertyArray", &createAddEntryToPropertyArray, NOT_BUILT},
        {"RemoveEntryFromPropertyArray", &createRemoveEntryFromPropertyArray, NOT_BUILT},
        {"CreateComponentById", &createCreateComponentById, NOT_BUILT},
    };
    return names;
}

} // namespace script
