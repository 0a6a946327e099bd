/*
 * InputDevice owns its controls in unique_ptr vectors and exposes parallel vectors of raw
 * pointers; addButton and addAxis append to both, so index i names the same control in each. The
 * controls live on the heap, so references handed out stay valid as more are added. KeyboardDevice
 * builds its whole key set through addKeys, called from its initializer list.
 */
#include "qsf/input/InputControl.h"

#include "qsf/input/KeyboardDevice.h"

#include <string>

namespace qsf
{

InputButton* InputDevice::findButtonByName(const std::string& name) const
{
    // Linear scan in insertion order with exact, case-sensitive comparison; with duplicate names
    // the first wins.
    for (InputButton* button : mButtonPointers)
    {
        if (button->getName() == name)
        {
            return button;
        }
    }
    return nullptr;
}

InputButton& InputDevice::addButton(std::string name, std::string description)
{
    mButtons.push_back(std::make_unique<InputButton>(std::move(name), std::move(description)));
    // Pushed right after the owner so both vectors stay the same length.
    mButtonPointers.push_back(mButtons.back().get());
    return *mButtons.back();
}

InputAxis& InputDevice::addAxis(std::string name, std::string description)
{
    mAxes.push_back(std::make_unique<InputAxis>(std::move(name), std::move(description)));
    mAxisPointers.push_back(mAxes.back().get());
    return *mAxes.back();
}

// The InputDevice base is fully constructed before this member is initialised, so addKeys can add
// buttons.
KeyboardDevice::KeyboardDevice() : Escape(addKeys()) {}

const InputButton& KeyboardDevice::addKeys()
{
    // Escape gets button index 0; then A-Z take 1-26, digits 27-36, numpad keys 37-46, F1-F12
    // 47-58 and the named keys 59-71, 72 buttons in all.
    const InputButton& escape = addButton("Escape", "Escape");
    for (char letter = 'A'; letter <= 'Z'; ++letter)
    {
        addButton(std::string(1, letter), std::string("Letter ") + letter);
    }
    for (char digit = '0'; digit <= '9'; ++digit)
    {
        addButton(std::string(1, digit), std::string("Digit ") + digit);
    }
    for (char digit = '0'; digit <= '9'; ++digit)
    {
        addButton(std::string("Numpad") + digit, std::string("Numpad ") + digit);
    }
    for (int number = 1; number <= 12; ++number)
    {
        const std::string digits = std::to_string(number);
        // For example 10 gives "F10", described "Function key 10".
        addButton("F" + digits, "Function key " + digits);
    }
    const char* const named[][2] = {{"Space", "Space bar"},
                                    {"Return", "Return"},
                                    {"Tab", "Tab"},
                                    {"Backspace", "Backspace"},
                                    {"LeftShift", "Left shift"},
                                    {"LeftControl", "Left control"},
                                    {"LeftAlt", "Left alt"},
                                    {"Plus", "Plus"},
                                    {"Minus", "Minus"},
                                    {"Up", "Arrow up"},
                                    {"Down", "Arrow down"},
                                    {"Left", "Arrow left"},
                                    {"Right", "Arrow right"}};
    for (const auto& [name, description] : named)
    {
        addButton(name, description);
    }
    // The returned reference stays valid because the button is held on the heap.
    return escape;
}

} // namespace qsf
