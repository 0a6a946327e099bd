/*
 * Declares the records for the variable effects and the functions that build them from a script
 * line's tokens. Each record keeps its operands as Parameter fields. The random and modify records
 * also carry a roundResult flag, which defaults to true.
 */
#pragma once

#include "scenario/effect/varek/VarekParameters.h"

namespace script::varek
{

// Operands are numbers or numeric-variable names; variable names are used as written.
struct SetVariableEffect : Effect
{
    Parameter variable;
    Parameter value;
};

struct SetVariableRandomEffect : Effect
{
    Parameter variable;
    Parameter minValue;
    Parameter maxValue;
    bool roundResult = true;
};

struct VariableModifyEffect : Effect
{
    Parameter result;
    Parameter value1;
    Parameter value2;
    Parameter operation;
    bool roundResult = true;
};

struct ConvertEntityToVariableEffect : Effect
{
    Parameter entityList;
    Parameter index;
    Parameter variableName;
};

struct WriteStringvarToEntityListEffect : Effect
{
    Parameter stringVar;
    Parameter entityList;
};

// Each factory takes the tokens of one script line and returns a new record of the matching effect
// type as a base Effect pointer.
Effect* createSetVariable(const Tokens& tokens);
Effect* createSetVariableRandom(const Tokens& tokens);
Effect* createVariableModify(const Tokens& tokens);
Effect* createConvertEntityToVariable(const Tokens& tokens);
Effect* createWriteStringvarToEntityList(const Tokens& tokens);

} // namespace script::varek
