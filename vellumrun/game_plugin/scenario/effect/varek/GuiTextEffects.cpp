/*
 * Implements the GUI effects: on-screen text, letterboxes, subtitles, a two-button choice
 * dialogue, player-control switches and string translation. The factories read fixed token
 * positions into records. At run time the methods resolve the text through the handler and pass it
 * to gScenarioBasicGui, or to the em5 HUD and game settings. Each effect that puts text on screen
 * first takes its length from UpdateBudget under the effect's name, and shows nothing if the
 * budget refuses. A missing GUI or missing game settings make the display and control effects do
 * nothing.
 */
#include "scenario/effect/varek/GuiTextEffects.h"

#include "gui/ScenarioBasicGui.h"
#include "plugin/Log.h"
#include "scenario/effect/EffectHelpers.h"
#include "scenario/effect/varek/ScenarioEffects_Varek.h"
#include "scenario/runtime/DocumentationDictionary.h"
#include "scenario/runtime/UpdateBudget.h"

#include "markup/MarkupDepth.h"

#include "em5/application/ZavudavorEda.h"
#include "em5/game/Game.h"
#include "em5/settings/GameSettingsGroup.h"
#include "qsf/Qsf.h"

#include <string>

namespace script::varek
{

Effect* createShowText(const Tokens& tokens)
{
    auto* record = newRecord<ShowTextEffect>("GUI", "Shows a textelemtent for a given time");
    record->elementId =
        readText(tokens, 1, "big_text", "ElementId", "id of an element of the basic GUI document");
    record->message = readText(tokens, 2, "ERROR MESSAGE IS MISSING", "Message", "the text to show");
    record->fadeTime =
        readFloat(tokens, 3, 7.0f, "FadeTime", "seconds of fading in and of fading out, or of typing");
    // The mode is read as a float and truncated to an int, so 1.9 becomes 1.
    record->effectMode = truncateToInt32(
        readFloat(tokens, 4, 1.0f, "Effect", "0: fade in, stay, fade out; any other value: typewriter"));
    record->totalTime = readFloat(tokens, 5, 7.0f, "TotalTime", "seconds the text stays, fades included");
    record->style = readText(tokens, 6, "", "Style", "extra style text for the element");
    record->activateTrigger =
        readText(tokens, 7, "", "ActivateTrigger", "a trigger name handed on with the text");
    // The check is skipped in documentation mode. The defaults trigger it: a FadeTime of 7 doubled
    // is 14, which is above a TotalTime of 7. Only a notice is logged, and the record is kept.
    if (!documentationMode && 2.0f * record->fadeTime > record->totalTime)
    {
        VELLUMRUN_LOG(qsf::LOG_INFO, "ShowText: 2*FadeTime is higher as the TotalTime. Make sure to fix it");
    }
    return record;
}

Effect* createShowLetterBoxes(const Tokens& tokens)
{
    auto* record = newRecord<ShowLetterBoxesEffect>(
        "GUI",
        "Hides the IngameHud and show letterboxes(a black bar at the top and a black bar at the bottom)");
    record->enable = readFlag(tokens, 1, false, "Enable");
    return record;
}

Effect* createShowSubtitle(const Tokens& tokens)
{
    auto* record = newRecord<ShowSubtitleEffect>(
        "GUI", "Shows subtitles.Best results are reached if combined with ShowLetterBox");
    record->enable = readFlag(tokens, 1, false, "Enable");
    record->text = readText(tokens, 2, "ERROR TEXT", "Text", "subtitle text");
    record->textStyle = readText(tokens, 3, "", "Text Style", "style text for the subtitle");
    record->pictureSource = readText(tokens, 4, "", "Picture Source",
                                     "image path, like ../asset/PICTURENAME.dds; empty shows no picture");
    record->pictureStyle = readText(
        tokens, 5, "", "Picture Style",
        "style text for the picture, which is 90 pixels high and wide unless the style says otherwise");
    return record;
}

Effect* createShowChoiceDialogue(const Tokens& tokens)
{
    auto* record =
        newRecord<ShowChoiceDialogueEffect>("GUI", "Shows a dialogue with two buttons. The buttons are able "
                                                   "to activate a trigger depending on your choice");
    record->headline = readText(tokens, 1, "no_headline", "Headline", "headline of the dialogue");
    record->text = readText(tokens, 2, "no_text", "Text", "content of the dialogue");
    record->button1Name = readText(tokens, 3, "no_buttonname", "Button1_name", "label of the left button");
    record->button1Trigger = readText(tokens, 4, "Trigger1", "Trigger_of_Button_1",
                                      "local name of the trigger the left button activates");
    record->button2Name = readText(tokens, 5, "no_buttonname", "Button2_name", "label of the right button");
    record->button2Trigger = readText(tokens, 6, "Trigger2", "Trigger_of_Button_2",
                                      "local name of the trigger the right button activates");
    return record;
}

Effect* createDisablePlayerControl(const Tokens& tokens)
{
    auto* record = newRecord<DisablePlayerControlEffect>(
        "GUI",
        " Blocks the PlayerInput, hides the IngameHUD (if possible). If the parameter \"Enable\" is false "
        "false, the playerinput wont be blocked anymore and the IngameHud will be set to visible");
    record->enable = readFlag(tokens, 1, false, "Enable");
    return record;
}

Effect* createSetPlayerControl(const Tokens& tokens)
{
    auto* record = newRecord<SetPlayerControlEffect>(
        "GUI",
        "More specific method of disable player control that allows you to just block or release some "
        "parameters. Parameters that shall be false must be set to 0. Parameters that shall be true must "
        "be 1 and Parameters that shall not effect anything must be -1");
    // Every field defaults to -1. SetPlayerControl acts only on 0 or 1, so an omitted token leaves
    // its setting as it is.
    record->hideMenu = readInt(tokens, 1, -1, "HideMenu", "in-game HUD: 0 hides it, 1 shows it");
    record->inputBlocked =
        readInt(tokens, 2, -1, "Input Blocked", "1 blocks the player's input, 0 releases it");
    record->cameraMoveBlocked =
        readInt(tokens, 3, -1, "InputCameraMoveBlocked", "1 blocks camera movement, 0 releases it");
    record->cameraRotateBlocked =
        readInt(tokens, 4, -1, "Disable Camera Control", "1 blocks camera rotation, 0 releases it");
    record->showCursor = readInt(tokens, 5, -1, "Show Cursor", "1 shows the mouse cursor, 0 hides it");
    record->cameraZoomBlocked =
        readInt(tokens, 6, -1, "InputCameraZoomBlocked", "1 blocks camera zoom, 0 releases it");
    return record;
}

Effect* createTranslateString(const Tokens& tokens)
{
    auto* record = newRecord<TranslateStringEffect>(
        "GUI", "Translates a string and outputs the translated string in a stringvar");
    // TranslateString resolves this text through the handler before translating it.
    record->text =
        readText(tokens, 1, "svar(my_value)", "StringWhichShallBeTranslated",
                 "the text to translate; a \"svar(\" reference is replaced by the variable's value");
    record->context = readText(tokens, 2, "infotexts", "Translation_Context", "See EM5texts.ts for contexts");
    // Only the variable's name is stored; TranslateString writes the result into that variable.
    record->outputStringVar = readText(tokens, 3, "stringvar_out", "Output_as_stringvar",
                                       "name of the string variable that receives the translation");
    return record;
}

} // namespace script::varek

namespace script
{

namespace
{

// Null outside a game (no settings group is held then).
em5::GameSettingsGroup* gameSettings()
{
    // Both the host and a running em5 Game are required.
    qsf::Qsf* host = qsf::Qsf::instance();
    if (host == nullptr || em5::Game::getInstance() == nullptr)
    {
        return nullptr;
    }
    // dynamic_cast yields null when the id maps to nothing or to another type, so callers need
    // only one null check.
    return dynamic_cast<em5::GameSettingsGroup*>(
        host->getSettingsGroupManager().getPluginableById(qsf::StringHash("em5::GameSettingsGroup")));
}

// Applies a setting given as 0 or 1; any other value leaves it.
template <typename Apply> void applySwitch(std::int32_t value, Apply&& apply)
{
    // For example, -1 (the factory default) or 2 applies nothing, 1 passes true, and 0 passes
    // false.
    if (value == 0 || value == 1)
    {
        apply(value == 1);
    }
}

} // namespace

void ScenarioEffects_Varek::ShowText(varek::ShowTextEffect& record, const EffectContext&)
{
    // All four parameters are resolved before any check, so their variables are read even when
    // nothing is shown.
    std::string elementId = record.elementId.resolvedText(*handler);
    std::string message = record.message.resolvedText(*handler);
    std::string style = record.style.resolvedText(*handler);
    std::string trigger = record.activateTrigger.resolvedText(*handler);
    // Refused whole before anything shows: typed out, its every beginning would show as text.
    if (vellumrun::markup::fragmentLevels(message) > vellumrun::markup::MAX_NESTING_DEPTH)
    {
        VELLUMRUN_LOG(qsf::LOG_ERROR, "ShowTextEffect: the message for "
                                          << elementId << " nests deeper than "
                                          << vellumrun::markup::MAX_NESTING_DEPTH
                                          << " levels and is not shown");
        return;
    }
    // The depth check runs first, so a refused message takes none of the budget. The budget counts
    // only the message and the style, not the element id or the trigger.
    if (gScenarioBasicGui != nullptr &&
        UpdateBudget::get().takeText(record.name.str(), message.size() + style.size()))
    {
        // Bounded like every other time a script gives: a NaN total would never expire.
        gScenarioBasicGui->ShowText(std::move(elementId), std::move(message), boundedSeconds(record.fadeTime),
                                    boundedSeconds(record.totalTime), std::move(style), record.effectMode,
                                    std::move(trigger));
    }
}

void ScenarioEffects_Varek::ShowLetterBoxes(varek::ShowLetterBoxesEffect& record, const EffectContext&)
{
    // The HUD and the letterbox are handled separately, and each call runs when its own GUI
    // exists. An enable of true hides the HUD, and false shows it.
    if (em5::ZavudavorEda* gui = em5::ZavudavorEda::getInstance();
        gui != nullptr && gui->getIngameHud() != nullptr)
    {
        record.enable ? gui->getIngameHud()->hideGui() : gui->getIngameHud()->showGui();
    }
    if (gScenarioBasicGui != nullptr)
    {
        gScenarioBasicGui->ShowLetterBox(record.enable);
    }
}

void ScenarioEffects_Varek::ShowSubtitle(varek::ShowSubtitleEffect& record, const EffectContext&)
{
    std::string text = record.text.resolvedText(*handler);
    std::string textStyle = record.textStyle.resolvedText(*handler);
    std::string pictureSource = record.pictureSource.resolvedText(*handler);
    std::string pictureStyle = record.pictureStyle.resolvedText(*handler);
    // All four strings count against the budget, also when enable is false.
    if (gScenarioBasicGui != nullptr &&
        UpdateBudget::get().takeText(record.name.str(), text.size() + textStyle.size() +
                                                            pictureSource.size() + pictureStyle.size()))
    {
        gScenarioBasicGui->ShowSubtitle(record.enable, std::move(text), std::move(textStyle),
                                        std::move(pictureSource), std::move(pictureStyle));
    }
}

void ScenarioEffects_Varek::ShowChoiceDialogue(varek::ShowChoiceDialogueEffect& record, const EffectContext&)
{
    // Without the basic GUI, nothing is resolved or counted.
    if (gScenarioBasicGui == nullptr)
    {
        return;
    }
    // Resolved here, so that what shows is what the update's text budget counts.
    std::string headline = handler->ReplaceStringVariable(record.headline.text());
    std::string text = handler->ReplaceStringVariable(record.text.text());
    std::string button1 = handler->ReplaceStringVariable(record.button1Name.text());
    std::string button2 = handler->ReplaceStringVariable(record.button2Name.text());
    // The trigger names are passed on as written and are not counted against the budget.
    if (!UpdateBudget::get().takeText(record.name.str(),
                                      headline.size() + text.size() + button1.size() + button2.size()))
    {
        return;
    }
    // The GUI's owner is set to this handler on every show, before the dialogue opens.
    gScenarioBasicGui->owner = handler;
    gScenarioBasicGui->ShowChoiceDialogue(std::move(headline), std::move(text), std::move(button1),
                                          record.button1Trigger.text(), std::move(button2),
                                          record.button2Trigger.text());
}

void ScenarioEffects_Varek::DisablePlayerControl(varek::DisablePlayerControlEffect& record,
                                                 const EffectContext&)
{
    em5::GameSettingsGroup* settings = gameSettings();
    em5::ZavudavorEda* gui = em5::ZavudavorEda::getInstance();
    // Both the settings group and the HUD owner must exist, or nothing changes.
    if (settings == nullptr || gui == nullptr)
    {
        return;
    }
    const bool block = record.enable;
    // Camera zoom is left untouched here, unlike in SetPlayerControl.
    settings->setInputBlocked(block);
    settings->setInputCameraMoveBlocked(block);
    settings->setInputCameraRotateBlocked(block);
    // Blocking hides the HUD before the cursor, and releasing shows the cursor before the HUD.
    if (block)
    {
        gui->hideIngameHud();
        gui->showMouseCursor(false);
    }
    else
    {
        gui->showMouseCursor(true);
        gui->showIngameHud();
    }
}

void ScenarioEffects_Varek::SetPlayerControl(varek::SetPlayerControlEffect& record, const EffectContext&)
{
    em5::GameSettingsGroup* settings = gameSettings();
    em5::ZavudavorEda* gui = em5::ZavudavorEda::getInstance();
    if (settings == nullptr || gui == nullptr)
    {
        return;
    }
    // Each of the six settings is applied on its own, in an order that differs from the token
    // order. A field holding -1, or any value other than 0 or 1, leaves its setting as it is.
    applySwitch(record.inputBlocked, [settings](bool on) { settings->setInputBlocked(on); });
    applySwitch(record.cameraMoveBlocked, [settings](bool on) { settings->setInputCameraMoveBlocked(on); });
    applySwitch(record.cameraRotateBlocked,
                [settings](bool on) { settings->setInputCameraRotateBlocked(on); });
    applySwitch(record.cameraZoomBlocked, [settings](bool on) { settings->setInputCameraZoomBlocked(on); });
    // For hideMenu, despite its name, a 1 shows the HUD and a 0 hides it.
    applySwitch(record.hideMenu, [gui](bool show) { show ? gui->showIngameHud() : gui->hideIngameHud(); });
    applySwitch(record.showCursor, [gui](bool show) { gui->showMouseCursor(show); });
}

void ScenarioEffects_Varek::TranslateString(varek::TranslateStringEffect& record, const EffectContext&)
{
    // The result starts empty and stays empty when there is no host.
    std::string result;
    if (qsf::Qsf* host = qsf::Qsf::instance(); host != nullptr)
    {
        const std::string text = record.text.resolvedText(*handler);
        const std::string context = record.context.resolvedText(*handler);
        result = host->getLocalizationSystem().translateByContextString(context, text);
    }
    // The variable is written in every case, so without a host it receives an empty string. The
    // effect's name is passed along with the variable name.
    handler->WriteStringVariable(record.name.str(), record.outputStringVar.text(), std::move(result));
}

} // namespace script
