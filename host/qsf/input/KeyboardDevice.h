#pragma once

#include "qsf/input/InputControl.h"

namespace qsf
{

// The keyboard: letters "A".."Z", digits "0".."9", "Numpad0".."Numpad9", "F1".."F12"
// and a few named keys ("Escape", "Space", "Return", "Tab", "Backspace", "LeftShift",
// "LeftControl", "LeftAlt", "Plus", "Minus", "Up", "Down", "Left", "Right"). Each
// button's description is its name written out ("Letter B", "Digit 1", "Escape").
class KeyboardDevice : public InputDevice
{
public:
    KeyboardDevice();

    const InputButton& Escape;

private:
    const InputButton& addKeys();
};

} // namespace qsf
