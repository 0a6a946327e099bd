#pragma once

#include "scenario/effect/componentsandvariables/ComponentsAndVariablesEffects.h"
#include "scenario/effect/editor/ScenarioEffects_Editor.h"
#include "scenario/effect/event/ScenarioEffects_Event.h"
#include "scenario/effect/gamepad/GamepadEffects.h"
#include "scenario/effect/gui/ScenarioEffects_Gui.h"
#include "scenario/effect/mp/MPEffects.h"
#include "scenario/effect/ondine/ScenarioEffects_Ondine.h"
#include "scenario/effect/positionandrotation/PositionAndRotationEffects.h"
#include "scenario/effect/varek/ScenarioEffects_Varek.h"
#include "scenario/runtime/ScriptRun.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

namespace script
{

struct Effect;
struct EffectBinding;
struct SendHintEffect;
struct ShowDebuggingGuiEffect;
struct UseConditionalBlockEffect;
class ScenarioHandler;

// Runs effects: the runtime's own first, then the effect sets in a fixed order. A
// dispatcher lives for one update or one received instruction, and marks it as a run
// of its handler's script; its sets live in it, so making one allocates nothing.
class ScenarioEffects
{
public:
    explicit ScenarioEffects(ScenarioHandler* owner);
    virtual ~ScenarioEffects() = default;
    ScenarioEffects(const ScenarioEffects&) = delete;
    ScenarioEffects& operator=(const ScenarioEffects&) = delete;

    // True when a Return ended the list (also inside a conditional block), or when the
    // handler's script was stopped or the update's effect runs are spent, which end it the same way.
    bool ExecuteEffects(std::span<Effect* const> effects, std::uint32_t globalHash);

    // A new record for the command, or null with a log line for unknown names.
    static Effect* CreateEffect(const std::vector<std::string>& tokens);

    // Who runs a name: the runtime's own names first, then the sets in the
    // dispatcher's order; names no set runs get a binding that asks the test set, if
    // one is appended, and else reports the effect as not found.
    static const EffectBinding& BindingFor(std::string_view name);

    void ExecuteSendHint(const SendHintEffect& record);
    void ExecuteShowDebuggingGui(const ShowDebuggingGuiEffect& record);
    // True when a Return ended the branch that ran.
    bool ExecuteConditionalBlock(const UseConditionalBlockEffect& record);

    // The sets in the order they are asked.
    using Sets = std::tuple<ScenarioEffects_Varek, ScenarioEffects_Ondine, ScenarioEffects_Event,
                            ComponentsAndVariablesEffects, ScenarioEffects_Gui, MPEffects,
                            PositionAndRotationEffects, GamepadEffects, ScenarioEffects_Editor>;

private:
    // False when no set runs the record's name.
    bool Run(const EffectBinding& binding, Effect& record, const EffectContext& context);
    template <std::size_t... Set>
    bool RunInSet(const EffectBinding& binding, Effect& record, const EffectContext& context,
                  std::index_sequence<Set...>);

    void PrintTriggerInfo(std::uint32_t globalHash);

    // Declared first so it ends last, after the sets: the waiting work it does then may
    // free the handler.
    ScriptRun run;
    Sets sets;
    ScenarioHandler* handler;
    // Blocks run nested inside each other, each a few stack frames deep; far more than
    // any script writes by hand.
    static constexpr std::uint32_t MAX_RUNNING_BLOCKS = 64;
    std::uint32_t runningBlocks = 0;
};

} // namespace script
