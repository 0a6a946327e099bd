/*
 * Keeps two views of one controller in step: each setter checks its input, writes the OIS joystick
 * state, updates the matching JoystickDevice control and prints an [INPUT] line. POV_NAMES maps
 * OIS hat direction codes to names and back; both lookups scan it in order and take the first
 * match.
 */
#include "qsf/input/Gamepad.h"

#include "shown/ShownEvents.h"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace qsf
{

namespace
{

struct PovName
{
    std::string_view name;
    int direction;
};

constexpr PovName POV_NAMES[] = {{"None", OIS::Pov::Centered},       {"North", OIS::Pov::North},
                                 {"South", OIS::Pov::South},         {"East", OIS::Pov::East},
                                 {"West", OIS::Pov::West},           {"Northeast", OIS::Pov::NorthEast},
                                 {"Southeast", OIS::Pov::SouthEast}, {"Northwest", OIS::Pov::NorthWest},
                                 {"Southwest", OIS::Pov::SouthWest}};

} // namespace

GamepadJoyStick::GamepadJoyStick(const std::string& vendor, std::size_t buttonCount, std::size_t axisCount)
    : OIS::JoyStick(vendor, false, 0, nullptr)
{
    // One point-of-view hat; buttons start up and axes start cleared.
    mPOVs = 1;
    mState.mButtons.resize(buttonCount, false);
    mState.mAxes.resize(axisCount);
    mState.clear();
}

Gamepad::Gamepad(const std::string& vendor, std::size_t buttonCount, std::size_t axisCount)
    : mJoyStick(vendor, buttonCount, axisCount), mDevice(buttonCount, axisCount)
{
}

bool Gamepad::setButton(std::size_t index, bool pressed)
{
    // Both views are built with the same counts, so this bound also guards the OIS index.
    if (index >= mDevice.getButtons().size())
    {
        return false;
    }
    mJoyStick.setButton(index, pressed);
    mDevice.getButtons()[index]->setPressed(pressed);
    // The printed number is one-based: index 0 prints "gamepad button 1".
    host::show("INPUT", "gamepad button " + std::to_string(index + 1) + (pressed ? " down" : " up"));
    return true;
}

bool Gamepad::setAxis(std::size_t index, float value)
{
    // NaN is refused here because std::clamp would pass it through unchanged.
    if (index >= mDevice.getAxes().size() || std::isnan(value))
    {
        return false;
    }
    value = std::clamp(value, -1.0f, 1.0f);
    // The OIS view gets an integer scaled by MAX_AXIS: 1 gives MAX_AXIS, -1 gives -MAX_AXIS, 0.5
    // gives the rounded half.
    mJoyStick.setAxis(index, static_cast<int>(std::lround(value * OIS::JoyStick::MAX_AXIS)));
    // The host device keeps the clamped float, so both views describe the same position.
    mDevice.getAxes()[index]->setValue(value);
    std::ostringstream line;
    line << "gamepad axis " << index + 1 << " " << value;
    host::show("INPUT", line.str());
    return true;
}

void Gamepad::setPov(int direction)
{
    // Any code is accepted; one missing from POV_NAMES prints "gamepad hat unknown".
    mJoyStick.setPov(direction);
    host::show("INPUT", std::string("gamepad hat ") + povDirectionName(direction));
}

std::optional<int> Gamepad::povDirectionByName(std::string_view name)
{
    for (const PovName& entry : POV_NAMES)
    {
        if (entry.name == name)
        {
            return entry.direction;
        }
    }
    return std::nullopt;
}

const char* Gamepad::povDirectionName(int direction)
{
    for (const PovName& entry : POV_NAMES)
    {
        if (entry.direction == direction)
        {
            // data() is null-terminated here because every name is a string literal.
            return entry.name.data();
        }
    }
    return "unknown";
}

} // namespace qsf
