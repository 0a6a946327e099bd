/*
 * Adds the three mouse buttons and then the wheel axis while the mouse is constructed.
 */
#include "qsf/input/MouseDevice.h"

namespace qsf
{

MouseDevice::MouseDevice() : Wheel(addControls()) {}

InputAxis& MouseDevice::addControls()
{
    for (const char* name : {"Left", "Right", "Middle"})
    {
        addButton(name, std::string(name) + " mouse button");
    }
    // The wheel is the only axis, so it sits at axis index 0.
    return addAxis("Wheel", "Mouse wheel");
}

} // namespace qsf
