#pragma once

#include <cstdint>

namespace script
{

// No set answers the name: the test sets are asked, if any are appended.
inline constexpr std::uint8_t NO_SET = 0xFF;

// Which set answers a condition's name, and with which test. Worked out once per
// name, in the dispatchers' order of sets, and kept by every record of that name.
struct ConditionBinding
{
    // The answering set's place in the dispatcher's order, or NO_SET.
    std::uint8_t set = NO_SET;
    // That set's own test in the form its table holds it; the dispatcher restores the type.
    void (*test)() = nullptr;
};

// Who runs an effect: the runtime itself for its own names, else a set.
enum class EffectRunner : std::uint8_t
{
    SET,
    RETURN,
    PRINT_TRIGGER_INFO,
    CONDITIONAL_BLOCK,
    SEND_HINT,
    SHOW_DEBUGGING_GUI
};

// Which set runs an effect's name, and with which handler; worked out like a
// condition's binding.
struct EffectBinding
{
    EffectRunner runner = EffectRunner::SET;
    // For a set's name: the set's place in the dispatcher's order (NO_SET when no set
    // runs the name) and its handler in the form its table holds it.
    std::uint8_t set = NO_SET;
    // How many of the update's effect runs one run of the name costs (see EffectWeights.h).
    std::uint16_t weight = 1;
    void (*handler)() = nullptr;
};

} // namespace script
