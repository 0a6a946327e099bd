/*
 * Maps the enumerator names that scripts write for action insertion modes and movement modes to
 * the engine's numeric values. Each parser looks its text up in a constant table of text and value
 * pairs. It passes a fallback value to lookUpText for names the table lacks.
 */
#include "em5/action/MoveAction.h"
#include "qsf/logic/InsertionMode.h"
#include "scenario/runtime/TextTableLookup.h"
#include "scenario/runtime/TextTables.h"

namespace script
{

namespace
{

constexpr detail::TextValue INSERTION_MODES[] = {
    {"APPEND_TO_BACK", qsf::action::APPEND_TO_BACK},
    {"INSERT_AT_FRONT", qsf::action::INSERT_AT_FRONT},
    {"INSERT_BEFORE_CURRENT", qsf::action::INSERT_BEFORE_CURRENT},
    {"REPLACE_WHOLE_PLAN", qsf::action::REPLACE_WHOLE_PLAN},
};

using Move = em5::MoveAction;

constexpr detail::TextValue MOVEMENT_MODES[] = {
    {"MOVEMENT_MODE_DEFAULT", Move::MOVEMENT_MODE_DEFAULT},
    {"MOVEMENT_MODE_CARRY_PERSON", Move::MOVEMENT_MODE_CARRY_PERSON},
    {"MOVEMENT_MODE_WALK_BACKWARDS", Move::MOVEMENT_MODE_WALK_BACKWARDS},
    {"MOVEMENT_MODE_RUN_PANIC", Move::MOVEMENT_MODE_RUN_PANIC},
    {"MOVEMENT_MODE_CIVIL_CAR_MOVES_TO_THE_SIDE", Move::MOVEMENT_MODE_CIVIL_CAR_MOVES_TO_THE_SIDE},
    {"MOVEMENT_MODE_PLAYER_VEHICLE_ON_EMERGENCY_OPERATIONS",
     Move::MOVEMENT_MODE_PLAYER_VEHICLE_ON_EMERGENCY_OPERATIONS},
    {"MOVEMENT_MODE_RUN", Move::MOVEMENT_MODE_RUN},
    {"MOVEMENT_MODE_MAGNET", Move::MOVEMENT_MODE_MAGNET},
    {"MOVEMENT_MODE_REDIRECT", Move::MOVEMENT_MODE_REDIRECT},
    {"MOVEMENT_MODE_FREE_WALK", Move::MOVEMENT_MODE_FREE_WALK},
    {"MOVEMENT_MODE_FREE_RUN", Move::MOVEMENT_MODE_FREE_RUN},
};

} // namespace

std::uint32_t parseActionInsertionMode(std::string name)
{
    // For example, "INSERT_AT_FRONT" gives qsf::action::INSERT_AT_FRONT. APPEND_TO_BACK is the
    // value passed for any other text.
    return detail::lookUpText(INSERTION_MODES, name, qsf::action::APPEND_TO_BACK);
}

std::uint32_t parseMovementMode(std::string name)
{
    // MOVEMENT_MODE_DEFAULT is the value passed for text that is not in the table.
    return detail::lookUpText(MOVEMENT_MODES, name, Move::MOVEMENT_MODE_DEFAULT);
}

} // namespace script
