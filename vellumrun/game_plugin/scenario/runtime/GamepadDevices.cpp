/*
 * Reaches the host's input system for the attached game controller, in both its OIS and engine
 * forms, and turns a script's 1-based number text into a zero-based index.
 */
#include "scenario/runtime/GamepadDevices.h"

#include "qsf/Qsf.h"
#include "qsf/input/InputSystem.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

namespace script
{

OIS::JoyStick* findOisJoystick()
{
    qsf::Qsf* host = qsf::Qsf::instance();
    return host != nullptr ? host->getInputSystem().getOisManager().getOisJoystick() : nullptr;
}

qsf::JoystickDevice* findJoystickDevice()
{
    qsf::Qsf* host = qsf::Qsf::instance();
    return host != nullptr ? host->getInputSystem().getJoystick() : nullptr;
}

std::int64_t oneBasedIndex(const std::string& text)
{
    const long number = std::strtol(text.c_str(), nullptr, 10);
    // strtol reads 0 from a text without a leading number, so the result is -1; "3" gives 2, and a
    // number past the int range is clamped before the 64-bit subtraction.
    return static_cast<std::int64_t>(std::clamp<long>(number, INT_MIN, INT_MAX)) - 1;
}

} // namespace script
