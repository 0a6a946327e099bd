/*
 * Builds a controller's host view: numbered buttons first, then axes named from a fixed list of
 * six, and numbered names past it.
 */
#include "qsf/input/JoystickDevice.h"

#include <string>

namespace qsf
{

JoystickDevice::JoystickDevice(std::size_t buttonCount, std::size_t axisCount)
{
    // One-based names: 3 buttons give Button1 to Button3; a count of zero adds none.
    for (std::size_t index = 1; index <= buttonCount; ++index)
    {
        addButton("Button" + std::to_string(index), "Button " + std::to_string(index));
    }
    const char* const named[][2] = {{"X", "X axis"},
                                    {"Y", "Y axis"},
                                    {"Z", "Z axis"},
                                    {"RotationX", "X rotation"},
                                    {"RotationY", "Y rotation"},
                                    {"RotationZ", "Z rotation"}};
    for (std::size_t index = 0; index < axisCount; ++index)
    {
        // With 8 axes, indexes 0-5 take X to RotationZ and indexes 6 and 7 become "Axis7" and
        // "Axis8".
        if (index < std::size(named))
        {
            addAxis(named[index][0], named[index][1]);
        }
        else
        {
            addAxis("Axis" + std::to_string(index + 1), "Axis " + std::to_string(index + 1));
        }
    }
}

} // namespace qsf
