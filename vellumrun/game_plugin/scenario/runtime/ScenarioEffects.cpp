/*
 * Runs effect lists for a scenario handler's script, sending each record either to one of the
 * runtime's own runners or to the effect set its binding names, and otherwise to an appended set
 * if there is one. Nested conditional blocks live on the fixed `frames` array, with `depth` as its
 * top. Each entry point notes its base and puts `depth` back there before it returns. A trigger's
 * list runs without a frame until an effect enters a block or stops the list, and only then does
 * RunTriggerEffectsFrom build frames. When the update budget cuts a run, KeepFrames copies the
 * frames above the base into a WaitingRun, and ResumeRun later finds those lists again in the
 * script and goes on.
 */
#include "scenario/runtime/ScenarioEffects.h"

#include "plugin/Log.h"
#include "scenario/runtime/AppendedSets.h"
#include "scenario/runtime/BuiltInEffects.h"
#include "scenario/runtime/ConditionalBlock.h"
#include "scenario/runtime/DocumentationDictionary.h"
#include "scenario/runtime/ScenarioConditions.h"
#include "scenario/runtime/ScenarioHandler.h"
#include "scenario/runtime/Script.h"
#include "scenario/runtime/SetBinding.h"
#include "scenario/runtime/UpdateBudget.h"

#include "em5/application/ZavudavorEda.h"
#include "em5/hint/HintHelper.h"

#include <string>
#include <tuple>
#include <utility>

namespace script
{

ScenarioEffects::ScenarioEffects(ScenarioHandler* owner)
    : sets(owner, owner, owner, owner, owner, owner, owner, owner, owner), handler(owner)
{
}

// The fold checks `binding.set` against each index in order. The comma operator makes a matched
// call count as true whatever the handler did, so `||` stops at the first match. A set value
// outside 0..8 matches no index, and the fold gives false.
template <std::size_t... Set>
[[gnu::always_inline]] inline bool ScenarioEffects::RunInSet(const EffectBinding& binding, Effect& record,
                                                             const EffectContext& context,
                                                             std::index_sequence<Set...>)
{
    // The binding's set restores its handler's type.
    return ((binding.set == Set && (reinterpret_cast<typename std::tuple_element_t<Set, Sets>::Run>(
                                        binding.handler)(std::get<Set>(sets), record, context),
                                    true)) ||
            ...);
}

[[gnu::always_inline]] inline bool ScenarioEffects::Run(const EffectBinding& binding, Effect& record,
                                                        const EffectContext& context)
{
    // False only when no tuple set matched and the appended set is absent or its ExecuteEffect
    // answered false.
    return RunInSet(binding, record, context, std::make_index_sequence<std::tuple_size_v<Sets>>()) ||
           (gAppendedEffectSet != nullptr && gAppendedEffectSet->ExecuteEffect(&record, context));
}

bool ScenarioEffects::Push(std::span<Effect* const> effects, std::int32_t triggerIndex,
                           std::int32_t blockIndex, bool thenBranch, std::uint32_t next)
{
    // The stack is full at 65 frames: MAX_RUNNING_BLOCKS plus one for the list that entered the
    // first block.
    if (depth == frames.size())
    {
        return false;
    }
    // Only the span's data pointer and size are stored, so the list must stay where it is while
    // the frame is on the stack.
    frames[depth++] = RunningFrame{effects.data(), static_cast<std::uint32_t>(effects.size()),
                                   next,           triggerIndex,
                                   blockIndex,     thenBranch};
    return true;
}

// Starting from the current depth lets this run nest above frames already in use. Any end other
// than FINISHED gives true, including CUT. Because no rest is kept here, the cut list's remaining
// effects are dropped when `depth` goes back to `base`.
bool ScenarioEffects::ExecuteEffects(std::span<Effect* const> effects, std::uint32_t globalHash)
{
    const std::uint32_t base = depth;
    if (!Push(effects, NO_TRIGGER, EffectFrame::TRIGGER_EFFECTS, true, 0))
    {
        // A full stack is reported like an ended run, and nothing in the list runs.
        return true;
    }
    const RunEnd end = RunFrames(base, globalHash);
    depth = base;
    return end != RunEnd::FINISHED;
}

ScenarioEffects::RunEnd ScenarioEffects::RunTriggerEffects(std::uint32_t triggerIndex,
                                                           std::span<Effect* const> effects,
                                                           std::uint32_t globalHash, WaitingRun& rest)
{
    // Most lists enter no block and are not cut: the trigger's own list runs without a frame until
    // a block or a cut needs one.
    UpdateBudget& budget = UpdateBudget::get();
    const EffectContext context{globalHash};
    for (std::size_t at = 0; at < effects.size(); ++at)
    {
        const Step step = RunOne(effects[at], context, budget);
        if (step != Step::NEXT) [[unlikely]]
        {
            // From here the list needs a frame. `at` is the index of the effect whose step was not
            // NEXT.
            return RunTriggerEffectsFrom(triggerIndex, effects, at, step, globalHash, rest);
        }
    }
    // Even a finished run is named when it used the last of the update's effect runs.
    if (!budget.effectRunsLeft()) [[unlikely]]
    {
        NoteSpentBy(globalHash);
    }
    return RunEnd::FINISHED;
}

ScenarioEffects::RunEnd ScenarioEffects::RunTriggerEffectsFrom(std::uint32_t triggerIndex,
                                                               std::span<Effect* const> effects,
                                                               std::size_t at, Step step,
                                                               std::uint32_t globalHash, WaitingRun& rest)
{
    // The list's frame goes beneath the block's the step pushed.
    const std::uint32_t base = step == Step::BLOCK ? depth - 1 : depth;
    // RunOne already pushed the block's frame at `depth - 1`. That frame moves up one slot so the
    // list's own frame can go beneath it, and RunFrames then runs the block's branch first.
    if (step == Step::BLOCK)
    {
        if (depth == frames.size())
        {
            // No room beneath the block for the list: as a block past the most nested.
            depth = base;
            return RunEnd::STOPPED;
        }
        // Example: list [a, b, c] where b enters a block. The block's frame moves from slot base
        // to base+1, and the list's frame at base gets next = 2, so c runs once the block's branch
        // is done.
        frames[base + 1] = frames[base];
        ++depth;
    }
    else
    {
        depth = base + 1;
    }
    // After AGAIN, next stays at `at` so the refused effect is the first to run on resume. In
    // every other case it points past the effect.
    frames[base] = RunningFrame{effects.data(),
                                static_cast<std::uint32_t>(effects.size()),
                                static_cast<std::uint32_t>(step == Step::AGAIN ? at : at + 1),
                                static_cast<std::int32_t>(triggerIndex),
                                EffectFrame::TRIGGER_EFFECTS,
                                true};
    RunEnd end = RunEnd::FINISHED;
    switch (step)
    {
    // NEXT cannot reach here from RunTriggerEffects. It is grouped with BLOCK only so every step
    // is handled.
    case Step::NEXT:
    case Step::BLOCK:
        end = RunFrames(base, globalHash);
        break;
    case Step::AGAIN:
        end = RunEnd::CUT;
        break;
    case Step::RETURN:
        end = RunEnd::RETURNED;
        break;
    case Step::STOPPED:
        end = RunEnd::STOPPED;
        break;
    }
    if (end == RunEnd::CUT)
    {
        rest.globalHash = globalHash;
        // KeepFrames expects an empty rest and takes both the list's frame and any block frames
        // above it.
        KeepFrames(base, rest);
    }
    depth = base;
    if (end != RunEnd::CUT && !UpdateBudget::get().effectRunsLeft())
    {
        NoteSpentBy(globalHash);
    }
    return end;
}

ScenarioEffects::RunEnd ScenarioEffects::ResumeRun(WaitingRun& rest)
{
    const std::uint32_t base = depth;
    // A stopped handler gives no script, so every frame fails the checks below and the run ends
    // STOPPED.
    Script* script = handler != nullptr && !handler->IsStopped() ? handler->GetScript() : nullptr;
    for (const EffectFrame& frame : rest.frames)
    {
        // The script's triggers only grow, so the lists are where they were; checked all the same.
        const Trigger* trigger = script != nullptr && frame.triggerIndex < script->triggers.size()
                                     ? &script->triggers[frame.triggerIndex]
                                     : nullptr;
        std::span<Effect* const> list;
        // The trigger's own list is used only while the trigger at that index still has the hash
        // the run began with. Block lists are found by index alone.
        if (trigger != nullptr && frame.blockIndex == EffectFrame::TRIGGER_EFFECTS &&
            trigger->globalHash == rest.globalHash)
        {
            list = trigger->effects;
        }
        else if (trigger != nullptr && frame.blockIndex >= 0 &&
                 static_cast<std::size_t>(frame.blockIndex) < trigger->conditionalBlocks.size())
        {
            const ConditionalBlock& block =
                *trigger->conditionalBlocks[static_cast<std::size_t>(frame.blockIndex)];
            list = frame.thenBranch ? block.thenEffects : block.elseEffects;
        }
        else
        {
            trigger = nullptr;
        }
        // Only the effect that was stopped, the innermost list's next, goes on from an entry.
        const bool entryFits =
            frame.entry == 0 || (&frame == &rest.frames.back() && frame.next < list.size());
        // A `next` equal to the list's size is allowed: that frame is simply popped when it runs.
        if (trigger == nullptr || frame.next > list.size() || !entryFits ||
            !Push(list, static_cast<std::int32_t>(frame.triggerIndex), frame.blockIndex, frame.thenBranch,
                  frame.next))
        {
            // Frames pushed for earlier saved entries are dropped, and the rest is cleared so it
            // is not resumed again.
            depth = base;
            rest.frames.clear();
            return RunEnd::STOPPED;
        }
    }
    // The entry is read before the rest is cleared. Only the innermost frame can carry one.
    const std::uint32_t entry = rest.frames.empty() ? 0 : rest.frames.back().entry;
    rest.frames.clear();
    const RunEnd end =
        entry == 0 ? RunFrames(base, rest.globalHash) : RunFramesFrom(base, rest.globalHash, entry);
    if (end == RunEnd::CUT)
    {
        // The rest was cleared above, so KeepFrames gets the empty rest it expects.
        KeepFrames(base, rest);
    }
    else if (!UpdateBudget::get().effectRunsLeft())
    {
        NoteSpentBy(rest.globalHash);
    }
    return end;
}

void ScenarioEffects::KeepFrames(std::uint32_t base, WaitingRun& rest)
{
    // The rest is empty here: a run's rest is taken whole when the run goes on.
    for (std::uint32_t at = base; at < depth; ++at)
    {
        const RunningFrame& frame = frames[at];
        // A NO_TRIGGER index becomes 0xFFFFFFFF here, which ResumeRun's bounds check turns away.
        // Only the top frame keeps `againEntry`; every lower frame resumes from entry 0.
        rest.frames.push_back(EffectFrame{static_cast<std::uint32_t>(frame.triggerIndex), frame.blockIndex,
                                          frame.thenBranch, frame.next, at + 1 == depth ? againEntry : 0});
    }
    depth = base;
}

void ScenarioEffects::NoteSpentBy(std::uint32_t globalHash) const
{
    if (handler != nullptr)
    {
        // The trigger's description is passed as a callable, so this call does not build it.
        UpdateBudget::get().noteSpentBy([this, globalHash] { return handler->DescribeTrigger(globalHash); });
    }
}

ScenarioEffects::Step ScenarioEffects::RefuseRun(const Effect& record, const EffectContext& context)
{
    UpdateBudget::get().takeEffectRun(
        std::string(record.name.str()) +
        (handler != nullptr ? " in " + handler->DescribeTrigger(context.globalHash) : std::string()));
    // Refused before it ran: it goes on from where it was to begin.
    againEntry = context.firstEntry;
    return Step::AGAIN;
}

ScenarioEffects::Step ScenarioEffects::Again(const UpdateBudget& budget)
{
    againEntry = budget.againEntry();
    return Step::AGAIN;
}

void ScenarioEffects::TellNotFound(const Effect& record)
{
    VELLUMRUN_LOG(qsf::LOG_INFO, "[MS] Error: Effect " << record.name << " was not found");
}

[[gnu::always_inline]] inline ScenarioEffects::Step
ScenarioEffects::RunOne(Effect* record, const EffectContext& context, UpdateBudget& budget)
{
    // The stop check comes before binding or budget, so a stopped script spends nothing.
    if (handler != nullptr && handler->IsStopped())
    {
        return Step::STOPPED;
    }
    if (record->binding == nullptr)
    {
        // The binding is found once per record and cached on it for later runs.
        record->binding = &BindingFor(record->name.str());
    }
    const EffectBinding& binding = *record->binding;
    // A refused run waits with the rest of its lists: each later effect would be refused alike.
    if (!budget.effectRunsLeft()) [[unlikely]]
    {
        return RefuseRun(*record, context);
    }
    // The binding's weight is spent before the effect runs, whatever its outcome.
    budget.spendEffectRuns(binding.weight);
    if (binding.runner == EffectRunner::SET) [[likely]]
    {
        // Unknown names are logged, except in documentation mode.
        if (!Run(binding, *record, context) && !documentationMode)
        {
            TellNotFound(*record);
        }
        // A limit of this update stopped the effect: it goes on where it stopped.
        return budget.takeRunAgain() ? Again(budget) : Step::NEXT;
    }
    switch (binding.runner)
    {
    case EffectRunner::RETURN:
        return Step::RETURN;
    case EffectRunner::PRINT_TRIGGER_INFO:
        PrintTriggerInfo(context.globalHash);
        break;
    case EffectRunner::CONDITIONAL_BLOCK:
        // BLOCK only when EnterConditionalBlock pushed a branch. A refused block costs nothing
        // more and the list moves on.
        return EnterConditionalBlock(static_cast<const UseConditionalBlockEffect&>(*record)) ? Step::BLOCK
                                                                                             : Step::NEXT;
    case EffectRunner::SEND_HINT:
        ExecuteSendHint(static_cast<const SendHintEffect&>(*record));
        break;
    case EffectRunner::SHOW_DEBUGGING_GUI:
        ExecuteShowDebuggingGui(static_cast<const ShowDebuggingGuiEffect&>(*record));
        break;
    case EffectRunner::SET:
        break;
    }
    return Step::NEXT;
}

ScenarioEffects::RunEnd ScenarioEffects::EndOfFrames(Step step, RunningFrame& frame, std::uint32_t base)
{
    switch (step)
    {
    case Step::AGAIN:
        // `next` was moved past the effect before it ran. Stepping back leaves the cut effect as
        // the frame's next, and `depth` stays so KeepFrames can see every frame.
        --frame.next;
        return RunEnd::CUT;
    case Step::RETURN:
        depth = base;
        return RunEnd::RETURNED;
    case Step::NEXT:
    case Step::BLOCK:
    case Step::STOPPED:
        break;
    }
    // STOPPED, like RETURN, drops every frame of this run.
    depth = base;
    return RunEnd::STOPPED;
}

ScenarioEffects::RunEnd ScenarioEffects::RunFramesFrom(std::uint32_t base, std::uint32_t globalHash,
                                                       std::uint32_t entry)
{
    // Runs only the top frame's next effect with the saved entry, then hands the remaining work to
    // RunFrames. ResumeRun's entryFits check ensures the top frame has such an effect.
    RunningFrame& frame = frames[depth - 1];
    ++frame.next;
    const Step step =
        RunOne(frame.effects[frame.next - 1], EffectContext{globalHash, entry}, UpdateBudget::get());
    return step == Step::NEXT || step == Step::BLOCK ? RunFrames(base, globalHash)
                                                     : EndOfFrames(step, frame, base);
}

ScenarioEffects::RunEnd ScenarioEffects::RunFrames(std::uint32_t base, std::uint32_t globalHash)
{
    UpdateBudget& budget = UpdateBudget::get();
    const EffectContext context{globalHash};
    while (depth > base)
    {
        // If the frame's loop breaks after a block, `depth` has grown, the outer loop goes on with
        // the block's frame, and this frame resumes after the block. Only a frame that ran to its
        // end without pushing is popped.
        const std::uint32_t depthHere = depth;
        RunningFrame& frame = frames[depth - 1];
        while (frame.next < frame.size)
        {
            // Past it before it runs, so that a block it enters goes on after it.
            ++frame.next;
            const Step step = RunOne(frame.effects[frame.next - 1], context, budget);
            if (step == Step::NEXT) [[likely]]
            {
                continue;
            }
            if (step != Step::BLOCK)
            {
                return EndOfFrames(step, frame, base);
            }
            // A block was entered: its branch runs before the rest of this list.
            break;
        }
        if (depth == depthHere)
        {
            --depth;
        }
    }
    return RunEnd::FINISHED;
}

void ScenarioEffects::PrintTriggerInfo(std::uint32_t globalHash)
{
    // FindTriggerByHash is a static search. A hash no handler knows logs nothing.
    const auto [foundHandler, trigger] = ScenarioHandler::FindTriggerByHash(globalHash);
    if (foundHandler != nullptr)
    {
        VELLUMRUN_LOG(qsf::LOG_INFO, "Local Name: \"" << trigger->name << "\" Global Name: \""
                                                      << trigger->globalName << "\" Stringhash: \""
                                                      << trigger->globalHash << "\"");
    }
}

void ScenarioEffects::ExecuteSendHint(const SendHintEffect& record)
{
    em5::HintHelper::showHint(record.message.resolvedText(*handler), 0xFFFFFFFFu, qsf::Time::ZERO);
}

void ScenarioEffects::ExecuteShowDebuggingGui(const ShowDebuggingGuiEffect& record)
{
    // Outside a game with its HUD there is no debugging window to show.
    em5::ZavudavorEda* gameGui = em5::ZavudavorEda::getInstance();
    em5::IngameHud* hud = gameGui != nullptr ? gameGui->getIngameHud() : nullptr;
    if (hud == nullptr || hud->getDebugGuiWindow() == nullptr)
    {
        VELLUMRUN_LOG(qsf::LOG_ERROR, "ShowDebuggingGui: there is no in-game HUD with a debugging window");
        return;
    }
    hud->getDebugGuiWindow()->setVisible(record.show);
}

bool ScenarioEffects::EnterConditionalBlock(const UseConditionalBlockEffect& record)
{
    // The parser writes valid indices; a block written by hand may not.
    Script* script = handler != nullptr ? handler->GetScript() : nullptr;
    // Indices are signed and checked at both ends, because the record carries them as written.
    if (script == nullptr || record.triggerIndex < 0 ||
        static_cast<std::size_t>(record.triggerIndex) >= script->triggers.size())
    {
        VELLUMRUN_LOG(qsf::LOG_ERROR, "UseConditionalBlock: there is no trigger " << record.triggerIndex);
        return false;
    }
    Trigger& trigger = script->triggers[static_cast<std::size_t>(record.triggerIndex)];
    if (record.blockIndex < 0 ||
        static_cast<std::size_t>(record.blockIndex) >= trigger.conditionalBlocks.size())
    {
        VELLUMRUN_LOG(qsf::LOG_ERROR, "UseConditionalBlock: trigger "
                                          << record.triggerIndex << " has no block " << record.blockIndex);
        return false;
    }
    // A block that names itself, directly or through other blocks, is not entered again.
    for (std::uint32_t at = 0; at < depth; ++at)
    {
        if (frames[at].blockIndex == record.blockIndex && frames[at].triggerIndex == record.triggerIndex)
        {
            VELLUMRUN_LOG(qsf::LOG_ERROR, "UseConditionalBlock: block " << record.blockIndex << " of trigger "
                                                                        << record.triggerIndex
                                                                        << " is already running");
            return false;
        }
    }
    // A chain of distinct blocks naming each other takes a frame per block.
    if (depth == frames.size())
    {
        VELLUMRUN_LOG(qsf::LOG_ERROR, "UseConditionalBlock: block " << record.blockIndex << " of trigger "
                                                                    << record.triggerIndex
                                                                    << " is not run: " << MAX_RUNNING_BLOCKS
                                                                    << " blocks are already running");
        return false;
    }
    // The block belongs to the parsed script and stays put while its effects change triggers.
    const ConditionalBlock& block = *trigger.conditionalBlocks[static_cast<std::size_t>(record.blockIndex)];
    std::uint32_t scratch = 0;
    bool fired = false;
    {
        // The dispatcher is scoped so its sets end before the branch is pushed. Every condition
        // must hold, since `required` is their count. An empty block fires, because 0 of 0 is
        // enough.
        ScenarioConditions conditions(handler);
        fired = conditions.EvaluateConditions(qsf::Time::ZERO, block.conditions,
                                              static_cast<std::uint32_t>(block.conditions.size()), scratch,
                                              &trigger);
    }
    // Room was checked above, so this pushes. The frame records which branch ran, so ResumeRun
    // picks the same list again.
    return Push(fired ? block.thenEffects : block.elseEffects, record.triggerIndex, record.blockIndex, fired,
                0);
}

} // namespace script
