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
#include "scenario/runtime/WaitingRun.h"

#include <array>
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
class UpdateBudget;

// Runs effects: the runtime's own first, then the effect sets in a fixed order. A
// dispatcher lives for one update or one received instruction, and marks it as a run
// of its handler's script; its sets live in it, so making one allocates nothing.
// A run keeps its lists on a stack of its own rather than the machine's, so that one the
// update's budget cuts can go on in a later update from the effect that was refused.
class ScenarioEffects
{
public:
    enum class RunEnd
    {
        FINISHED,
        // A Return ended it, also inside a conditional block.
        RETURNED,
        // The handler's script was stopped, or the lists the run was in are gone.
        STOPPED,
        // The update's budget refused an effect; the rest waits.
        CUT
    };

    explicit ScenarioEffects(ScenarioHandler* owner);
    virtual ~ScenarioEffects() = default;
    ScenarioEffects(const ScenarioEffects&) = delete;
    ScenarioEffects& operator=(const ScenarioEffects&) = delete;

    // Runs a list that belongs to no trigger of the handler's script, so what a cut leaves is
    // not kept. True when a Return ended it, or the handler's script was stopped or the update's
    // effect runs are spent, which end it the same way.
    bool ExecuteEffects(std::span<Effect* const> effects, std::uint32_t globalHash);

    // The effects of trigger `triggerIndex` of the handler's script; a cut run leaves its rest
    // in `rest`.
    RunEnd RunTriggerEffects(std::uint32_t triggerIndex, std::span<Effect* const> effects,
                             std::uint32_t globalHash, WaitingRun& rest);
    // Goes on with a run that was cut; cut again, it leaves its new rest there.
    RunEnd ResumeRun(WaitingRun& rest);

    // A new record for the command, or null with a log line for unknown names.
    static Effect* CreateEffect(const std::vector<std::string>& tokens);

    // Who runs a name: the runtime's own names first, then the sets in the
    // dispatcher's order; names no set runs get a binding that asks the test set, if
    // one is appended, and else reports the effect as not found.
    static const EffectBinding& BindingFor(std::string_view name);

    void ExecuteSendHint(const SendHintEffect& record);
    void ExecuteShowDebuggingGui(const ShowDebuggingGuiEffect& record);

    // The sets in the order they are asked.
    using Sets = std::tuple<ScenarioEffects_Varek, ScenarioEffects_Ondine, ScenarioEffects_Event,
                            ComponentsAndVariablesEffects, ScenarioEffects_Gui, MPEffects,
                            PositionAndRotationEffects, GamepadEffects, ScenarioEffects_Editor>;

private:
    // One list of the running stack. Left uninitialised until pushed: a dispatcher is made for
    // every update of every script.
    struct RunningFrame
    {
        Effect* const* effects;
        std::uint32_t size;
        std::uint32_t next;
        // NO_TRIGGER for a list that belongs to no trigger of the script.
        std::int32_t triggerIndex;
        std::int32_t blockIndex;
        bool thenBranch;
    };
    static constexpr std::int32_t NO_TRIGGER = -1;

    // False when no set runs the record's name.
    bool Run(const EffectBinding& binding, Effect& record, const EffectContext& context);
    template <std::size_t... Set>
    bool RunInSet(const EffectBinding& binding, Effect& record, const EffectContext& context,
                  std::index_sequence<Set...>);

    // Pushes a list; false when the stack is full.
    bool Push(std::span<Effect* const> effects, std::int32_t triggerIndex, std::int32_t blockIndex,
              bool thenBranch, std::uint32_t next);
    // Runs the stack down to `base`.
    RunEnd RunFrames(std::uint32_t base, std::uint32_t globalHash);
    // The same, the top list's next effect going on from `entry` of its own list.
    [[gnu::noinline]] RunEnd RunFramesFrom(std::uint32_t base, std::uint32_t globalHash, std::uint32_t entry);
    // Keeps the frames above `base` as the rest of a cut run and takes them off the stack.
    void KeepFrames(std::uint32_t base, WaitingRun& rest);
    // A run that ended with the update's effects spent is named when something then waits.
    void NoteSpentBy(std::uint32_t globalHash) const;
    enum class Step
    {
        NEXT,
        // It entered a block, whose frame is pushed.
        BLOCK,
        // Refused, or asked to run again: it runs first in the next update.
        AGAIN,
        RETURN,
        STOPPED
    };
    // How a step other than NEXT or BLOCK ends the frames' run.
    RunEnd EndOfFrames(Step step, RunningFrame& frame, std::uint32_t base);
    // Runs one effect of a list; a block it enters is pushed.
    Step RunOne(Effect* record, const EffectContext& context, UpdateBudget& budget);
    // Out of the effect loop, which would otherwise set up the line's stream on every run.
    [[gnu::cold, gnu::noinline]] static void TellNotFound(const Effect& record);
    // The budget refuses the record's run, naming it and its trigger.
    [[gnu::cold, gnu::noinline]] Step RefuseRun(const Effect& record, const EffectContext& context);
    // The budget asked the effect that ran to go on in the next update, from its againEntry().
    [[gnu::cold, gnu::noinline]] Step Again(const UpdateBudget& budget);
    // The trigger's list from the effect whose step was not NEXT: it takes a frame, beneath the
    // block's the step pushed.
    [[gnu::noinline]] RunEnd RunTriggerEffectsFrom(std::uint32_t triggerIndex,
                                                   std::span<Effect* const> effects, std::size_t at,
                                                   Step step, std::uint32_t globalHash, WaitingRun& rest);
    // Evaluates the block's conditions and pushes the branch that runs; false, with a line, when
    // the block is not entered.
    bool EnterConditionalBlock(const UseConditionalBlockEffect& record);
    void PrintTriggerInfo(std::uint32_t globalHash);

    // Declared first so it ends last, after the sets: the waiting work it does then may
    // free the handler.
    ScriptRun run;
    Sets sets;
    ScenarioHandler* handler;
    // Blocks run nested inside each other; far more than any script writes by hand.
    static constexpr std::uint32_t MAX_RUNNING_BLOCKS = 64;
    std::array<RunningFrame, MAX_RUNNING_BLOCKS + 1> frames;
    std::uint32_t depth = 0;
    // The entry of its list that the effect of the last AGAIN goes on from.
    std::uint32_t againEntry = 0;
};

} // namespace script
