#pragma once

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

namespace script
{

// Script authors write operators and host constants as text; these turn the texts
// into the numbers the runtime and the host expect. Every comparison is exact and
// case-sensitive except for injury names, which are upper-cased first.

enum ComparisonOperator : std::uint32_t
{
    COMPARISON_LESS = 0,
    COMPARISON_LESS_EQUAL = 1,
    COMPARISON_EQUAL = 2,
    COMPARISON_NOT_EQUAL = 3,
    COMPARISON_GREATER_EQUAL = 4,
    COMPARISON_GREATER = 5
};

enum ArithmeticOperator : std::uint32_t
{
    ARITHMETIC_ADD = 0,
    ARITHMETIC_SUBTRACT = 1,
    ARITHMETIC_MULTIPLY = 2,
    ARITHMETIC_DIVIDE = 3
};

// Returned for a bar-type or status-icon text that names none; the caller must not
// hand it to the host's status overlay.
inline constexpr std::uint32_t INVALID_BAR_TYPE = std::numeric_limits<std::uint32_t>::max();
inline constexpr std::uint32_t INVALID_STATUS_ICON = std::numeric_limits<std::uint32_t>::max();

// a op b; an operator text that is not known means "<".
bool compareValues(float a, float b, std::string_view operatorText);
// a op b for a ComparisonOperator; an unknown one means "<".
inline bool applyComparison(float a, float b, std::uint32_t comparison)
{
    switch (comparison)
    {
    case COMPARISON_LESS_EQUAL:
        return a <= b;
    case COMPARISON_EQUAL:
        return a == b;
    case COMPARISON_NOT_EQUAL:
        return a != b;
    case COMPARISON_GREATER_EQUAL:
        return a >= b;
    case COMPARISON_GREATER:
        return a > b;
    default:
        return a < b;
    }
}
// A ComparisonOperator; unknown texts give COMPARISON_LESS.
std::uint32_t parseComparisonOperator(std::string_view operatorText);
// An ArithmeticOperator; division is written ":", unknown texts give ARITHMETIC_ADD.
std::uint32_t parseArithmeticOperator(std::string_view operatorText);

// An em5::StatusOverlayComponent::BarType, or INVALID_BAR_TYPE.
std::uint32_t parseBarType(std::string name);
// An em5::StatusOverlayComponent::StatusIconType, or INVALID_STATUS_ICON.
std::uint32_t parseStatusIcon(std::string name);

// A qsf::action::InsertionMode; unknown texts give APPEND_TO_BACK.
std::uint32_t parseActionInsertionMode(std::string name);
// An em5::MoveAction::MovementMode; unknown texts give MOVEMENT_MODE_DEFAULT.
std::uint32_t parseMovementMode(std::string name);

// The id of an em5::injury, matched in any case; unknown texts give BURN_3_GRADE.
std::uint32_t parseInjuryName(std::string name);

} // namespace script
