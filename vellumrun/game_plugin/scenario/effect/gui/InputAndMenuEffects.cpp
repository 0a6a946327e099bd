#include "scenario/effect/gui/InputAndMenuEffects.h"

#include "scenario/effect/gui/ScenarioEffects_Gui.h"

#include "em5/application/ZavudavorEda.h"
#include "qsf/Qsf.h"
#include "qsf/input/InputSystem.h"

#include <optional>
#include <vector>

namespace script
{

namespace gui
{

namespace
{

// The key's position among the keyboard's buttons, by description first, then by name.
std::optional<std::uint64_t> findKeyIndex(const std::string& hotkey)
{
    qsf::Qsf* host = qsf::Qsf::instance();
    if (host == nullptr)
    {
        return std::nullopt;
    }
    const std::vector<qsf::InputButton*>& buttons = host->getInputSystem().getKeyboard().getButtons();
    for (std::size_t index = 0; index < buttons.size(); ++index)
    {
        if (buttons[index]->getDescription() == hotkey || buttons[index]->getName() == hotkey)
        {
            return index;
        }
    }
    return std::nullopt;
}

} // namespace

void queueKey(const qsf::InputButton& key, bool pressed)
{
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
    const std::optional<std::uint64_t> keyIndex = findKeyIndex(hotkey);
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
        gui::queueKey(escape, true);
        gui::queueKey(escape, false);
    }
}

void ScenarioEffects_Gui::SimulateHotKeyPress(gui::SimulateHotKeyPressEffect& record, const EffectContext&)
{
    qsf::Qsf* host = qsf::Qsf::instance();
    if (host == nullptr)
    {
        return;
    }
    const std::vector<qsf::InputButton*>& buttons = host->getInputSystem().getKeyboard().getButtons();
    // The keyboard of the host that made the record may not be this one.
    if (record.keyIndex < buttons.size())
    {
        gui::queueKey(*buttons[record.keyIndex], record.pressIt);
    }
}

} // namespace script
