/*
 * Turns operator texts from scripts into comparison and arithmetic codes through two text tables,
 * each looked up with its own fallback code. compareValues parses a comparison's text, then
 * applies it to two numbers.
 */
#include "scenario/runtime/TextTableLookup.h"
#include "scenario/runtime/TextTables.h"

namespace script
{

namespace
{

constexpr detail::TextValue COMPARISON_OPERATORS[] = {
    {"<", COMPARISON_LESS},       {"<=", COMPARISON_LESS_EQUAL},    {"==", COMPARISON_EQUAL},
    {"!=", COMPARISON_NOT_EQUAL}, {">=", COMPARISON_GREATER_EQUAL}, {">", COMPARISON_GREATER},
};

// Division is spelled ":", not "/".
constexpr detail::TextValue ARITHMETIC_OPERATORS[] = {
    {"+", ARITHMETIC_ADD},
    {"-", ARITHMETIC_SUBTRACT},
    {"*", ARITHMETIC_MULTIPLY},
    {":", ARITHMETIC_DIVIDE},
};

} // namespace

std::uint32_t parseComparisonOperator(std::string_view operatorText)
{
    return detail::lookUpText(COMPARISON_OPERATORS, operatorText, COMPARISON_LESS);
}

std::uint32_t parseArithmeticOperator(std::string_view operatorText)
{
    return detail::lookUpText(ARITHMETIC_OPERATORS, operatorText, ARITHMETIC_ADD);
}

// The operator text is parsed again on every call.
bool compareValues(float a, float b, std::string_view operatorText)
{
    return applyComparison(a, b, parseComparisonOperator(operatorText));
}

} // namespace script
