/*
 * Declares the parameter records for seven variable and entity-list effects, and a factory for
 * each that builds its record from the tokens of one script line. Each record holds only Parameter
 * fields, which are read later when the effect runs.
 */
#pragma once

#include "scenario/runtime/RecordReaders.h"

namespace script::componentsandvariables
{

// Numbers stay texts so that a numeric variable can stand in their place; names of
// the variables and lists written are used as written.
struct AppendStringToStringVarEffect : Effect
{
    Parameter modifiedStringVar;
    Parameter appendedString;
};

// Names both a variable and a string variable, like the reverse conversion below, which has the
// same two fields.
struct ConvertVariableToStringvarEffect : Effect
{
    Parameter variable;
    Parameter stringVar;
};

struct ConvertStringvarToVariableEffect : Effect
{
    Parameter variable;
    Parameter stringVar;
};

struct ToggleVariableValueEffect : Effect
{
    Parameter variable;
    Parameter value1;
    Parameter value2;
};

struct ToggleStringvarValueEffect : Effect
{
    Parameter stringVar;
    Parameter value1;
    Parameter value2;
};

// Names only the list to write; no parameter chooses which entity goes into it.
struct WriteCameraEntityToEntityListEffect : Effect
{
    Parameter entityListOut;
};

struct WriteCoreEntityToEntityListEffect : Effect
{
    Parameter entityListOut;
};

Effect* createAppendStringToStringVar(const records::Tokens& tokens);
Effect* createConvertVariableToStringvar(const records::Tokens& tokens);
Effect* createConvertStringvarToVariable(const records::Tokens& tokens);
Effect* createToggleVariableValue(const records::Tokens& tokens);
Effect* createToggleStringvarValue(const records::Tokens& tokens);
Effect* createWriteCameraEntityToEntityList(const records::Tokens& tokens);
Effect* createWriteCoreEntityToEntityList(const records::Tokens& tokens);

} // namespace script::componentsandvariables
