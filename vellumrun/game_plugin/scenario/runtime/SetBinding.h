#pragma once

#include <cstdint>

namespace script
{

struct Condition;
struct Effect;
struct ConditionContext;
struct EffectContext;
class ScenarioConditions;
class ScenarioEffects;

// Which set answers a condition's name, and with which test. Worked out once per
// name, in the dispatchers' order of sets, and kept by every record of that name.
struct ConditionBinding
{
    // 1 holds, 0 does not hold (after the record's expected result), 2 no set answers.
    using Check = std::uint32_t (*)(const ConditionBinding& binding, ScenarioConditions& dispatcher,
                                    Condition& record, const ConditionContext& context);
    Check check = nullptr;
    // The answering set's own test in the form its table holds it; `check` restores the type.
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
    // False when no set runs the name.
    using Run = bool (*)(const EffectBinding& binding, ScenarioEffects& dispatcher, Effect& record,
                         const EffectContext& context);
    EffectRunner runner = EffectRunner::SET;
    Run run = nullptr;
    void (*handler)() = nullptr;
};

} // namespace script
