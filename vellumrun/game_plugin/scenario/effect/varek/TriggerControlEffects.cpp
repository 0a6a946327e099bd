/*
 * Builds the trigger-control records from script tokens and runs the two that switch a trigger on
 * or off. Return and PrintTriggerInfo are built as bare Effect records with only a category and a
 * description.
 */
#include "scenario/effect/varek/TriggerControlEffects.h"

#include "scenario/effect/varek/ScenarioEffects_Varek.h"
#include "scenario/runtime/ScenarioHandler.h"

namespace script
{

namespace varek
{

// Its tokens are ignored, so the record carries no parameters.
Effect* createReturn(const Tokens&)
{
    return newRecord<Effect>(
        "ScriptControl",
        "When reached - no more effects get called from this trigger see other programming languages");
}

Effect* createActivateTrigger(const Tokens& tokens)
{
    auto* record =
        newRecord<ActivateTriggerEffect>("Vellumrun", "Sets the trigger status to active or not active");
    // Token 1 is the trigger name, with default Trigger_1. Token 2 is the on/off flag, with
    // default false.
    record->triggerName = readText(tokens, 1, "Trigger_1", "Trigger Name",
                                   "local name of a trigger of the running script; a string-variable "
                                   "reference \"svar(\" name \")\" is replaced by the variable's value");
    record->enable = readFlag(tokens, 2, false, "Enable");
    return record;
}

// It reads the same two tokens with the same defaults as createActivateTrigger; only the
// description and the meaning of the name differ.
Effect* createActivateGlobalTrigger(const Tokens& tokens)
{
    auto* record = newRecord<ActivateTriggerEffect>(
        "Vellumrun", "Sets the trigger status to active or not active by its global name (modname(1) + "
                     "scenariofilepath(2) + triggername(3) e.g. \"Feuerwehr Brindlemoor\"(1) "
                     "\"On_Game_Start.scenario\"(2) \"/Setup_Events\"(3) -> \"Feuerwehr "
                     "Brindlemoor/On_Game_Start.scenario/Setup_Events\")");
    record->triggerName =
        readText(tokens, 1, "Trigger_1", "Trigger Name",
                 "global name of a trigger; a string-variable reference is replaced by the variable's value");
    record->enable = readFlag(tokens, 2, false, "Enable");
    return record;
}

Effect* createPrintTriggerInfo(const Tokens&)
{
    return newRecord<Effect>("Vellumrun",
                             "Prints the triggerinfo (local name, global name (used for hashing- "
                             "see ActivateGlobalTrigger) and the hash");
}

} // namespace varek

void ScenarioEffects_Varek::ActivateTrigger(varek::ActivateTriggerEffect& record, const EffectContext&)
{
    // An empty name (a string variable never set) switches nothing.
    handler->SetTriggerActive(record.triggerName.resolvedText(*handler), record.enable);
}

void ScenarioEffects_Varek::ActivateGlobalTrigger(varek::ActivateTriggerEffect& record, const EffectContext&)
{
    // This is a static call, so only the name's string-variable replacement goes through this
    // handler. The switch itself finds the trigger across scripts by its global name.
    ScenarioHandler::SetGlobalTriggerActiv(record.triggerName.resolvedText(*handler), record.enable);
}

} // namespace script
