#pragma once

#include <ois/OISJoyStick.h>

#include <cstddef>
#include <string>

namespace qsf
{

// The OIS view of the stand-in game controller: a joystick no hardware backs, whose
// state the host sets. It has one point-of-view hat.
class GamepadJoyStick : public OIS::JoyStick
{
public:
    GamepadJoyStick(const std::string& vendor, std::size_t buttonCount, std::size_t axisCount);

    void setBuffered(bool buffered) override { mBuffered = buffered; }
    // The state is what the host set; there is nothing to read.
    void capture() override {}
    OIS::Interface* queryInterface(OIS::Interface::IType) override { return nullptr; }
    void _initialize() override {}

    void setButton(std::size_t index, bool pressed) { mState.mButtons[index] = pressed; }
    void setPov(int direction) { mState.mPOV[0].direction = direction; }
    void setAxis(std::size_t index, int absolute) { mState.mAxes[index].abs = absolute; }
};

} // namespace qsf
