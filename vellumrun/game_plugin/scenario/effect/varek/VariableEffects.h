#pragma once

#include "scenario/effect/varek/VarekParameters.h"

namespace script::varek
{

// Operands are numbers or numeric-variable names; variable names are used as written.
struct SetVariableEffect : Effect
{
    std::string variable;
    std::string value;
};

struct SetVariableRandomEffect : Effect
{
    std::string variable;
    std::string minValue;
    std::string maxValue;
    bool roundResult = true;
};

struct VariableModifyEffect : Effect
{
    std::string result;
    std::string value1;
    std::string value2;
    std::string operation;
    bool roundResult = true;
};

struct ConvertEntityToVariableEffect : Effect
{
    std::string entityList;
    std::string index;
    std::string variableName;
};

struct WriteStringvarToEntityListEffect : Effect
{
    std::string stringVar;
    std::string entityList;
};

Effect* createSetVariable(const Tokens& tokens);
Effect* createSetVariableRandom(const Tokens& tokens);
Effect* createVariableModify(const Tokens& tokens);
Effect* createConvertEntityToVariable(const Tokens& tokens);
Effect* createWriteStringvarToEntityList(const Tokens& tokens);

} // namespace script::varek
