#pragma once

#include "qsf/input/GamepadJoyStick.h"
#include "qsf/input/JoystickDevice.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace qsf
{

// The stand-in game controller, seen through OIS and through the host's joystick
// device; every change reaches both views and is shown as an [INPUT] line.
class Gamepad
{
public:
    Gamepad(const std::string& vendor, std::size_t buttonCount, std::size_t axisCount);

    GamepadJoyStick& getOisJoystick() { return mJoyStick; }
    JoystickDevice& getDevice() { return mDevice; }

    // False, changing nothing, for an index the controller does not have.
    bool setButton(std::size_t index, bool pressed);
    // A value outside -1 to 1 is taken as its nearest end.
    bool setAxis(std::size_t index, float value);
    void setPov(int direction);

    // The OIS direction code of "North", "Southeast", "None", ... (names as OIS spells
    // its directions, centred being "None").
    static std::optional<int> povDirectionByName(std::string_view name);
    static const char* povDirectionName(int direction);

private:
    GamepadJoyStick mJoyStick;
    JoystickDevice mDevice;
};

} // namespace qsf
