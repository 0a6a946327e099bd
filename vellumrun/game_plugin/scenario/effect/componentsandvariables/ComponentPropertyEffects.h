/*
 * Declares the records for the single-component-property effects and the factories that build them
 * from a record's tokens. Each record holds one Parameter per token.
 * ComponentsAndVariablesEffects.cpp pairs each factory with a runEffect over the matching record
 * type and handler.
 */
#pragma once

#include "scenario/runtime/RecordReaders.h"

namespace script::componentsandvariables
{

struct LogComponentValueEffect : Effect
{
    Parameter entityList;
    Parameter component;
    Parameter property;
};

struct WriteComponentPropertyToStringvarEffect : Effect
{
    Parameter entityList;
    Parameter component;
    Parameter property;
    Parameter stringVar;
    bool writeLogEntry = false;
};

struct LogAllComponentPropertiesEffect : Effect
{
    Parameter entityList;
    Parameter component;
};

struct LogAllComponentsFromEntityEffect : Effect
{
    Parameter entityList;
};

// SetComponentProperty and its two older names.
struct SetComponentPropertyEffect : Effect
{
    Parameter entityList;
    Parameter componentName;
    Parameter property;
    Parameter value;
};

struct CreateComponentByIdEffect : Effect
{
    Parameter entityList;
    Parameter componentName;
};

Effect* createLogComponentValue(const records::Tokens& tokens);
Effect* createWriteComponentPropertyToStringvar(const records::Tokens& tokens);
Effect* createLogAllComponentProperties(const records::Tokens& tokens);
Effect* createLogAllComponentsFromEntity(const records::Tokens& tokens);
// These three factories all serve one record type: the table runs each of them with a
// SetComponentPropertyEffect.
Effect* createSetPropertyFromComponentByCampReflection(const records::Tokens& tokens);
Effect* createSetProperty(const records::Tokens& tokens);
Effect* createSetComponentProperty(const records::Tokens& tokens);
Effect* createCreateComponentById(const records::Tokens& tokens);

} // namespace script::componentsandvariables
