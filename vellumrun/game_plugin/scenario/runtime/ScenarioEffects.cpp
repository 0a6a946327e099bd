#include "scenario/runtime/ScenarioEffects.h"

#include "plugin/Log.h"
#include "scenario/effect/componentsandvariables/ComponentsAndVariablesEffects.h"
#include "scenario/effect/editor/ScenarioEffects_Editor.h"
#include "scenario/effect/event/ScenarioEffects_Event.h"
#include "scenario/effect/gamepad/GamepadEffects.h"
#include "scenario/effect/gui/ScenarioEffects_Gui.h"
#include "scenario/effect/mp/MPEffects.h"
#include "scenario/effect/ondine/ScenarioEffects_Ondine.h"
#include "scenario/effect/positionandrotation/PositionAndRotationEffects.h"
#include "scenario/effect/varek/ScenarioEffects_Varek.h"
#include "scenario/runtime/AppendedSets.h"
#include "scenario/runtime/BuiltInEffects.h"
#include "scenario/runtime/ConditionalBlock.h"
#include "scenario/runtime/DocumentationDictionary.h"
#include "scenario/runtime/ScenarioConditions.h"
#include "scenario/runtime/ScenarioHandler.h"
#include "scenario/runtime/Script.h"

#include "em5/application/ZavudavorEda.h"
#include "em5/hint/HintHelper.h"

#include <memory>

namespace script
{

ScenarioEffects::ScenarioEffects(ScenarioHandler* owner)
    : varek(new ScenarioEffects_Varek(owner)), ondine(new ScenarioEffects_Ondine(owner)),
      event(new ScenarioEffects_Event(owner)), gui(new ScenarioEffects_Gui(owner)),
      componentsAndVariables(new ComponentsAndVariablesEffects(owner)), multiplayer(new MPEffects(owner)),
      positionAndRotation(new PositionAndRotationEffects(owner)), gamepad(new GamepadEffects(owner)),
      editor(new ScenarioEffects_Editor(owner)), handler(owner)
{
}

ScenarioEffects::~ScenarioEffects()
{
    delete varek;
    delete ondine;
    delete event;
    delete gui;
    delete componentsAndVariables;
    delete multiplayer;
    delete positionAndRotation;
    delete gamepad;
    delete editor;
}

bool ScenarioEffects::ExecuteSetEffect(Effect* record, std::uint32_t globalHash)
{
    return varek->ExecuteEffect(record) || ondine->ExecuteEffect(record) || event->ExecuteEffect(record) ||
           componentsAndVariables->ExecuteEffect(record) || gui->ExecuteEffect(record) ||
           multiplayer->ExecuteEffect(record, globalHash) || positionAndRotation->ExecuteEffect(record) ||
           gamepad->ExecuteEffect(record) || editor->ExecuteEffect(record) ||
           (gAppendedEffectSet != nullptr && gAppendedEffectSet->ExecuteEffect(record, globalHash));
}

bool ScenarioEffects::ExecuteEffects(std::vector<Effect*> effects, std::uint32_t globalHash)
{
    for (Effect* record : effects)
    {
        const std::string& name = record->name;
        if (name == "Return")
        {
            return true;
        }
        if (name == "PrintTriggerInfo")
        {
            PrintTriggerInfo(globalHash);
        }
        else if (name == "UseConditionalBlock")
        {
            if (ExecuteConditionalBlock(static_cast<const UseConditionalBlockEffect&>(*record)))
            {
                return true;
            }
        }
        else if (name == "SendHint")
        {
            ExecuteSendHint(static_cast<const SendHintEffect&>(*record));
        }
        else if (name == "ShowDebuggingGui")
        {
            ExecuteShowDebuggingGui(static_cast<const ShowDebuggingGuiEffect&>(*record));
        }
        else if (!ExecuteSetEffect(record, globalHash) && !documentationMode)
        {
            VELLUMRUN_LOG(qsf::LOG_INFO, "[MS] Error: Effect " << name << " was not found");
        }
    }
    return false;
}

void ScenarioEffects::PrintTriggerInfo(std::uint32_t globalHash)
{
    const auto [foundHandler, trigger] = ScenarioHandler::FindTriggerByHash(globalHash);
    if (foundHandler != nullptr)
    {
        VELLUMRUN_LOG(qsf::LOG_INFO, "Local Name: \"" << trigger.name << "\" Global Name: \""
                                                      << trigger.globalName << "\" Stringhash: \""
                                                      << trigger.globalHash << "\"");
    }
}

void ScenarioEffects::ExecuteSendHint(const SendHintEffect& record)
{
    em5::HintHelper::showHint(handler->ReplaceStringVariable(record.message), 0xFFFFFFFFu, qsf::Time::ZERO);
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
    const ConditionalBlock& block = *trigger.conditionalBlocks[static_cast<std::size_t>(record.blockIndex)];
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
