/*
 * Covers effects on the game's own menu, cursor and keyboard. The creators read show flags or a
 * key name. The runners either call the ZavudavorEda application or push key events into the
 * host's input queue through queueKey. A hotkey name is turned into a key index when the record is
 * made, so an unknown name fails then, not when the effect runs.
 */
#include "scenario/effect/gui/InputAndMenuEffects.h"

#include "scenario/effect/gui/ScenarioEffects_Gui.h"

#include "em5/application/ZavudavorEda.h"
#include "qsf/Qsf.h"
#include "qsf/input/InputSystem.h"
#include "scenario/runtime/InputControls.h"

#include <optional>
#include <vector>

namespace script
{

namespace gui
{

void queueKey(const qsf::InputButton& key, bool pressed)
{
    // Without a host instance the event is dropped without notice.
    if (qsf::Qsf* host = qsf::Qsf::instance(); host != nullptr)
    {
        host->getInputSystem().addEventToInputQueue(new qsf::KeyboardEvent(key, pressed, 0));
    }
}

Effect* createAbortVideo(const Tokens&)
{
    return newRecord<Effect>("GUI", "Aborts a Video. Notice this is done by simulating a hotkeypress of "
                                    "\"Escape\" and there is no check if the video is currently playing");
}

Effect* createShowMainMenuGui(const Tokens& tokens)
{
    auto* record = newRecord<ShowMainMenuGuiEffect>("GUI", "Shows or hides the MainMenu GUI.");
    // Show defaults to false, so a missing token makes the runner hide the menu.
    record->show = getParameter<bool>(tokens, 1, false, "Show", SHOWN_DESCRIPTION);
    return record;
}

Effect* createShowMouseCursor(const Tokens& tokens)
{
    auto* record = newRecord<ShowMouseCursorEffect>("GUI", "Shows or hides the mouse cursor");
    record->show = getParameter<bool>(tokens, 1, false, "Show", SHOWN_DESCRIPTION);
    return record;
}

Effect* createSimulateHotKeyPress(const Tokens& tokens)
{
    const std::string hotkey = readText(tokens, 1, "B", "Hotkey",
                                        "the name of a key of the keyboard, like B, Escape, F1 or Numpad0");
    const bool pressIt = getParameter<bool>(tokens, 2, true, "PressIt", "True to press and false to release");
    // For example, "Escape" yields its index among the keyboard's buttons, while a misspelt name
    // yields nothing and no record is made.
    const std::optional<std::uint64_t> keyIndex = findKeyboardKeyIndex(hotkey);
    if (!keyIndex)
    {
        return nullptr;
    }
    auto* record = newRecord<SimulateHotKeyPressEffect>("Hotkeys", "Simulates that a hotkey was pressed");
    record->hotkey = hotkey;
    record->keyIndex = *keyIndex;
    record->pressIt = pressIt;
    return record;
}

} // namespace gui

void ScenarioEffects_Gui::ShowMainMenuGui(gui::ShowMainMenuGuiEffect& record, const EffectContext&)
{
    em5::ZavudavorEda* application = em5::ZavudavorEda::getInstance();
    if (application == nullptr)
    {
        return;
    }
    em5::MainMenuManager* menu = application->getMainMenuManager();
    // Loading comes before showing, because the main menu window is fetched from the manager after
    // loadGui.
    if (record.show)
    {
        menu->loadGui();
        menu->getMainMenuWindow()->show();
    }
    else
    {
        menu->hideGui();
    }
}

void ScenarioEffects_Gui::ShowMouseCursor(gui::ShowMouseCursorEffect& record, const EffectContext&)
{
    if (em5::ZavudavorEda* application = em5::ZavudavorEda::getInstance(); application != nullptr)
    {
        application->showMouseCursor(record.show);
    }
}

void ScenarioEffects_Gui::AbortVideo(Effect&, const EffectContext&)
{
    if (qsf::Qsf* host = qsf::Qsf::instance(); host != nullptr)
    {
        const qsf::InputButton& escape = host->getInputSystem().getKeyboard().Escape;
        // Queues a press and then a release, so Escape does not stay down afterwards.
        gui::queueKey(escape, true);
        gui::queueKey(escape, false);
    }
}

void ScenarioEffects_Gui::SimulateHotKeyPress(gui::SimulateHotKeyPressEffect& record, const EffectContext&)
{
    // The index is looked up again at run time; if it yields no key, nothing is queued.
    if (const qsf::InputButton* key = keyboardKeyAt(record.keyIndex); key != nullptr)
    {
        gui::queueKey(*key, record.pressIt);
    }
}

} // namespace script
