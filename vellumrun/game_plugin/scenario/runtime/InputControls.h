#pragma once

#include "qsf/input/InputControl.h"

#include <cstdint>
#include <optional>
#include <string>

namespace script
{

// The position of the first keyboard key whose description or name is `key`; nothing
// without a host or such a key.
std::optional<std::uint64_t> findKeyboardKeyIndex(const std::string& key);

// The host's keyboard key or mouse button at a position a record kept; null without a
// host or when the device has fewer controls (it may not be the one the record was made with).
const qsf::InputButton* keyboardKeyAt(std::uint64_t index);
const qsf::InputButton* mouseButtonAt(std::uint64_t index);

// True when a control is down now and was not at the last look, which `wasPressed` keeps.
inline bool wentDown(bool pressed, bool& wasPressed)
{
    const bool answer = !wasPressed && pressed;
    wasPressed = pressed;
    return answer;
}

// The same for a button; a missing button is up.
inline bool wentDown(const qsf::InputButton* button, bool& wasPressed)
{
    return wentDown(button != nullptr && button->isPressed(), wasPressed);
}

} // namespace script
