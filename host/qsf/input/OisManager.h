#pragma once

#include "qsf/input/Gamepad.h"

#include <cstddef>
#include <memory>
#include <string>

namespace qsf
{

// The input library's devices: at most one game controller, attached by a test or by
// the headless host.
class OisManager
{
public:
    // Null while no controller is attached.
    OIS::JoyStick* getOisJoystick() const
    {
        return mGamepad != nullptr ? &mGamepad->getOisJoystick() : nullptr;
    }
    Gamepad* getGamepad() const { return mGamepad.get(); }

    // Replaces an attached controller.
    Gamepad& attachGamepad(const std::string& vendor, std::size_t buttonCount, std::size_t axisCount);
    void detachGamepad();

private:
    std::unique_ptr<Gamepad> mGamepad;
};

} // namespace qsf
