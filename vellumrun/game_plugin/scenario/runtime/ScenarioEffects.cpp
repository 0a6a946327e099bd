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

#include <tuple>
#include <utility>

namespace script
{

ScenarioEffects::ScenarioEffects(ScenarioHandler* owner)
    : sets(owner, owner, owner, owner, owner, owner, owner, owner, owner), handler(owner)
{
}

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
    return RunInSet(binding, record, context, std::make_index_sequence<std::tuple_size_v<Sets>>()) ||
           (gAppendedEffectSet != nullptr && gAppendedEffectSet->ExecuteEffect(&record, context.globalHash));
}

bool ScenarioEffects::ExecuteEffects(std::span<Effect* const> effects, std::uint32_t globalHash)
{
    UpdateBudget& budget = UpdateBudget::get();
    for (Effect* record : effects)
    {
        if (handler != nullptr && handler->IsStopped())
        {
            return true;
        }
        if (record->binding == nullptr)
        {
            record->binding = &BindingFor(record->name.str());
        }
        const EffectBinding& binding = *record->binding;
        // A refused run ends the list, as a Return does: each later one would be refused alike.
        if (!budget.takeEffectRun([record] { return std::string_view(record->name.str()); }))
        {
            return true;
        }
        switch (binding.runner)
        {
        case EffectRunner::RETURN:
            return true;
        case EffectRunner::PRINT_TRIGGER_INFO:
            PrintTriggerInfo(globalHash);
            break;
        case EffectRunner::CONDITIONAL_BLOCK:
            if (ExecuteConditionalBlock(static_cast<const UseConditionalBlockEffect&>(*record)))
            {
                return true;
            }
            break;
        case EffectRunner::SEND_HINT:
            ExecuteSendHint(static_cast<const SendHintEffect&>(*record));
            break;
        case EffectRunner::SHOW_DEBUGGING_GUI:
            ExecuteShowDebuggingGui(static_cast<const ShowDebuggingGuiEffect&>(*record));
            break;
        case EffectRunner::SET:
            if (!Run(binding, *record, EffectContext{globalHash}) && !documentationMode)
            {
                VELLUMRUN_LOG(qsf::LOG_INFO, "[MS] Error: Effect " << record->name << " was not found");
            }
            break;
        }
    }
    return false;
}

void ScenarioEffects::PrintTriggerInfo(std::uint32_t globalHash)
{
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

bool ScenarioEffects::ExecuteConditionalBlock(const UseConditionalBlockEffect& record)
{
    // The parser writes valid indices; a block written by hand may not.
    Script* script = handler != nullptr ? handler->GetScript() : nullptr;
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
    // The block belongs to the parsed script and stays put while its effects change triggers.
    ConditionalBlock& block = *trigger.conditionalBlocks[static_cast<std::size_t>(record.blockIndex)];
    if (block.running)
    {
        VELLUMRUN_LOG(qsf::LOG_ERROR, "UseConditionalBlock: block " << record.blockIndex << " of trigger "
                                                                    << record.triggerIndex
                                                                    << " is already running");
        return false;
    }
    // A chain of distinct blocks naming each other recurses once per block.
    if (runningBlocks >= MAX_RUNNING_BLOCKS)
    {
        VELLUMRUN_LOG(qsf::LOG_ERROR, "UseConditionalBlock: block " << record.blockIndex << " of trigger "
                                                                    << record.triggerIndex
                                                                    << " is not run: " << MAX_RUNNING_BLOCKS
                                                                    << " blocks are already running");
        return false;
    }
    if (!UpdateBudget::get().takeBlockRun(record.blockIndex, record.triggerIndex))
    {
        return false;
    }
    // Cleared however the block's run ends.
    struct Running
    {
        ConditionalBlock& entered;
        std::uint32_t& nesting;
        ~Running()
        {
            entered.running = false;
            --nesting;
        }
    } running{block, runningBlocks};
    block.running = true;
    ++runningBlocks;
    const std::uint32_t globalHash = trigger.globalHash;
    std::uint32_t scratch = 0;
    bool fired = false;
    {
        ScenarioConditions conditions(handler);
        fired = conditions.EvaluateConditions(qsf::Time::ZERO, block.conditions,
                                              static_cast<std::uint32_t>(block.conditions.size()), scratch,
                                              &trigger);
    }
    return ExecuteEffects(fired ? block.thenEffects : block.elseEffects, globalHash);
}

} // namespace script
