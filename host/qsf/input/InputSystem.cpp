/*
 * Drains the input queue once per frame, applying each event to the host's own mouse or keyboard
 * button found by name and printing an [INPUT] line. Game reactions fire only when a button
 * actually changes state: a right mouse button going down gives commands, and Escape going down
 * toggles the in-game main menu, both only while a game exists. Keyboard event lines are kept for
 * getProcessedKeyEvents only while records are kept.
 */
#include "qsf/input/InputSystem.h"

#include "em5/application/ZavudavorEda.h"
#include "em5/command/CommandChoice.h"
#include "em5/game/Game.h"
#include "shown/KeptRecords.h"
#include "shown/ShownEvents.h"

#include <sstream>
#include <string>
#include <utility>

namespace qsf
{

namespace
{

// The game answers Escape going down by opening its in-game main menu, or closing it.
void toggleIngameMainMenu()
{
    em5::ZavudavorEda* gui = em5::ZavudavorEda::getInstance();
    // Without a game, a GUI or its HUD, Escape does nothing here.
    if (em5::Game::getInstance() != nullptr && gui != nullptr && gui->getIngameHud() != nullptr)
    {
        gui->getIngameHud()->getIngameMainMenuWindow()->toggleVisibility();
    }
}

} // namespace

void InputSystem::processInputQueue()
{
    // Moved out first so events queued while processing, for example by menu code, wait for the
    // next frame instead of invalidating this loop.
    std::vector<std::unique_ptr<InputEvent>> queue = std::move(mQueue);
    // A moved-from vector's state is unspecified; clear makes it empty for certain.
    mQueue.clear();
    // Reset each frame, then summed over wheel events: deltas 1 and -0.5 leave 0.5, none leaves 0.
    mMouse.Wheel.setValue(0.0f);
    for (const auto& event : queue)
    {
        if (const auto* button = dynamic_cast<const MouseButtonEvent*>(event.get()); button != nullptr)
        {
            // A button unknown to the mouse changes no state, but its line is still printed.
            InputButton* own = mMouse.findButtonByName(button->getButton().getName());
            // Worked out before setPressed, so a repeated "down" for a button already down reports
            // no change.
            const bool changed = own != nullptr && own->isPressed() != button->isPressed();
            if (own != nullptr)
            {
                own->setPressed(button->isPressed());
            }
            host::show("INPUT", "mouse button " + button->getButton().getName() +
                                    (button->isPressed() ? " down" : " up"));
            if (changed && button->isPressed() && own->getName() == "Right" &&
                em5::Game::getInstance() != nullptr)
            {
                em5::giveCommandsOnRightClick();
            }
        }
        if (const auto* wheel = dynamic_cast<const MouseWheelEvent*>(event.get()); wheel != nullptr)
        {
            mMouse.Wheel.setValue(mMouse.Wheel.getValue() + wheel->getDelta());
            std::ostringstream delta;
            delta << wheel->getDelta();
            host::show("INPUT", "mouse wheel " + delta.str());
        }
        if (const auto* key = dynamic_cast<const KeyboardEvent*>(event.get()); key != nullptr)
        {
            // The keyboard's own buttons only: a queued key always is one of them.
            InputButton* button = mKeyboard.findButtonByName(key->getKey().getName());
            const bool changed = button != nullptr && button->isPressed() != key->isPressed();
            if (button != nullptr)
            {
                button->setPressed(key->isPressed());
            }
            // For example "B down"; the same text feeds both the printed line and the kept
            // records.
            std::string keyEvent = key->getKey().getName() + (key->isPressed() ? " down" : " up");
            host::show("INPUT", "key " + keyEvent);
            if (host::recordsKept())
            {
                mProcessedKeyEvents.push_back(std::move(keyEvent));
            }
            // Compared by address with the keyboard's own Escape, so only that key toggles the
            // menu.
            if (changed && key->isPressed() && button == &mKeyboard.Escape)
            {
                toggleIngameMainMenu();
            }
        }
    }
}

} // namespace qsf
