/*
 * Builds the records of the variable effects from script tokens and runs them on
 * ScenarioEffects_Varek. Each factory reads fixed token positions as text or flags and gives each
 * one a default, a name and a description. At run time the handlers resolve those Parameters
 * against the scenario handler: number() reads a literal or a numeric variable, copyIds reads an
 * entity list, and resolvedText reads a string variable. The handlers then store one result,
 * either in a numeric variable through setNumber or in an entity list.
 */
#include "scenario/effect/varek/VariableEffects.h"

#include "plugin/Log.h"
#include "scenario/effect/EffectHelpers.h"
#include "scenario/effect/varek/ScenarioEffects_Varek.h"
#include "scenario/runtime/ScenarioHandler.h"
#include "scenario/runtime/TextTables.h"

#include "qsf/math/Random.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace script
{

namespace varek
{

Effect* createSetVariable(const Tokens& tokens)
{
    auto* record = newRecord<SetVariableEffect>("Variables", "set a variable to a certain value");
    // The value stays text, so at run time it can be either a literal number or the name of a
    // variable.
    record->variable = readText(tokens, 1, "var", "Variable", "name of the numeric variable to set");
    record->value = readText(tokens, 2, "0", "value", "number or name of a numeric variable");
    return record;
}

Effect* createSetVariableRandom(const Tokens& tokens)
{
    auto* record = newRecord<SetVariableRandomEffect>("Variables", "set a variable to a random value");
    record->minValue = readText(tokens, 1, "0", "MinValue", "lower bound: number or numeric-variable name");
    record->maxValue = readText(tokens, 2, "1", "MaxValue", "upper bound: number or numeric-variable name");
    record->variable = readText(tokens, 3, "var", "Variable", "name of the numeric variable to set");
    // With no fifth token, the result is rounded by default.
    record->roundResult = readFlag(tokens, 4, true, "Round");
    return record;
}

Effect* createVariableModify(const Tokens& tokens)
{
    auto* record = newRecord<VariableModifyEffect>(
        "Variables", "Sets a variable as result of an operation (e.g. var = value1 + value2)");
    record->value1 = readText(tokens, 1, "0", "Value1", "left operand: number or numeric-variable name");
    // The operation is kept as text here and turned into an arithmetic constant only when the
    // effect runs.
    record->operation = readText(tokens, 2, "+", "Operation", "\t+,-,*,: (use : instead of / )");
    record->value2 = readText(tokens, 3, "0", "Value2", "right operand: number or numeric-variable name");
    record->result =
        readText(tokens, 4, "var", "Result", "name of the numeric variable that receives the result");
    record->roundResult = readFlag(tokens, 5, true, "Round");
    return record;
}

Effect* createConvertEntityToVariable(const Tokens& tokens)
{
    auto* record = newRecord<ConvertEntityToVariableEffect>(
        "Variables", "Converts a entity from a entitylist to float variable");
    record->entityList = readText(tokens, 1, "no_list", "EntityList",
                                  "entity ids separated by blanks, or the name of an entity list");
    record->index = readText(tokens, 2, "0", "Index",
                             "position in the list, 0 for the first: number or numeric-variable name");
    record->variableName =
        readText(tokens, 3, "myvar", "variablename", "name of the numeric variable to set");
    return record;
}

Effect* createWriteStringvarToEntityList(const Tokens& tokens)
{
    // This effect has an empty description, and so do its parameters.
    auto* record = newRecord<WriteStringvarToEntityListEffect>("Convertfunctions", "");
    record->entityList = readText(tokens, 1, "no_list", "EntityList", "");
    record->stringVar = readText(tokens, 2, "stringvar", "stringvar", "");
    return record;
}

} // namespace varek

void ScenarioEffects_Varek::SetVariable(varek::SetVariableEffect& record, const EffectContext&)
{
    // The value is resolved anew each time the effect runs, so a variable operand gives its
    // current value.
    record.variable.setNumber(*handler, record.value.number(*handler));
}

void ScenarioEffects_Varek::SetVariableRandom(varek::SetVariableRandomEffect& record, const EffectContext&)
{
    // The upper bound is read first: both may create the variables they name.
    const float maximum = record.maxValue.number(*handler);
    const float minimum = record.minValue.number(*handler);
    // When rounding, both bounds are truncated to int32 before the integer draw. For example, min
    // 1.7 and max 4.9 become getRandomInt(1, 4). Without rounding, the draw uses the float bounds
    // unchanged.
    const float value = record.roundResult ? static_cast<float>(qsf::Random::getRandomInt(
                                                 truncateToInt32(minimum), truncateToInt32(maximum)))
                                           : qsf::Random::getRandomFloat(minimum, maximum);
    record.variable.setNumber(*handler, value);
}

void ScenarioEffects_Varek::VariableModify(varek::VariableModifyEffect& record, const EffectContext&)
{
    // The operation is resolved before the operands.
    const std::uint32_t operation = record.operation.arithmetic();
    const float value1 = record.value1.number(*handler);
    const float value2 = record.value2.number(*handler);
    float result = 0.0f;
    switch (operation)
    {
    case ARITHMETIC_SUBTRACT:
        result = value1 - value2;
        break;
    case ARITHMETIC_MULTIPLY:
        result = value1 * value2;
        break;
    case ARITHMETIC_DIVIDE:
        // A zero divisor stores the infinity or NaN it gives.
        result = value1 / value2;
        break;
    // Addition covers both "+" and any operation text that arithmetic() maps to none of the three
    // cases above.
    default:
        result = value1 + value2;
        break;
    }
    if (record.roundResult)
    {
        // std::round rounds halves away from zero, so 2.5 becomes 3 and -2.5 becomes -3.
        result = std::round(result);
    }
    record.result.setNumber(*handler, result);
}

void ScenarioEffects_Varek::ConvertEntityToVariable(varek::ConvertEntityToVariableEffect& record,
                                                    const EffectContext&)
{
    const std::vector<std::uint64_t> ids = record.entityList.copyIds(*handler);
    const float index = record.index.number(*handler);
    // An index that truncates below 0 (or is no number) has no position in any list.
    if (!(index > -1.0f))
    {
        VELLUMRUN_LOG(qsf::LOG_INFO, memberName("ConvertEntityToVariableEffect", "Index")
                                         << " " << index << " is not a position in the list "
                                         << record.entityList);
        return;
    }
    // The size and the index are compared as doubles, so a fractional index works. With 3 ids,
    // index 2.7 passes and truncates to position 2. Index 3.0 fails and sets nothing, without any
    // log.
    if (static_cast<double>(ids.size()) > static_cast<double>(index))
    {
        const auto position = static_cast<std::size_t>(index);
        record.variableName.setNumber(*handler, static_cast<float>(ids[position]));
    }
}

void ScenarioEffects_Varek::WriteStringvarToEntityList(varek::WriteStringvarToEntityListEffect& record,
                                                       const EffectContext&)
{
    // The list is cleared first, so a string that yields no ids leaves the list empty.
    handler->ClearEntityList(record.entityList.text(), false);
    const std::vector<std::uint64_t> ids =
        handler->GetEntityIdsFromString(record.stringVar.resolvedText(*handler));
    if (!ids.empty())
    {
        // Only the first id parsed from the string is added to the list; any further ids are
        // ignored.
        handler->AddEntityToList(record.entityList.text(), ids.front());
    }
}

} // namespace script
