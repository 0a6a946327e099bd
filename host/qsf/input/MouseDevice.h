#pragma once

#include "qsf/input/InputControl.h"

#include <glm/vec2.hpp>

namespace qsf
{

// The mouse: its position in window pixels, the buttons "Left", "Right" and "Middle"
// in that order (described "Left mouse button", ...) and the wheel, an axis whose
// value is the wheel's movement in the current frame (positive forward).
class MouseDevice : public InputDevice
{
public:
    MouseDevice();

    const glm::vec2& getPosition() const { return mPosition; }
    void setPosition(const glm::vec2& position) { mPosition = position; }

    InputAxis& Wheel;

private:
    InputAxis& addControls();

    glm::vec2 mPosition{0.0f, 0.0f};
};

} // namespace qsf
