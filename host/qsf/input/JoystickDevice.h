#pragma once

#include "qsf/input/InputControl.h"

#include <cstddef>

namespace qsf
{

// The host's view of a game controller: buttons "Button1".."ButtonN" ("Button 1", ...)
// and axes "X", "Y", "Z", "RotationX", "RotationY", "RotationZ", then "Axis7", ...
// ("X axis", "Y axis", "Z axis", "X rotation", ...). Axis values run from -1 to 1.
class JoystickDevice : public InputDevice
{
public:
    JoystickDevice(std::size_t buttonCount, std::size_t axisCount);
};

} // namespace qsf
