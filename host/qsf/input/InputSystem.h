#pragma once

#include <glm/vec2.hpp>

namespace qsf
{

// The mouse, with its position in window pixels as a test sets it.
class MouseDevice
{
public:
    const glm::vec2& getPosition() const { return mPosition; }
    void setPosition(const glm::vec2& position) { mPosition = position; }

private:
    glm::vec2 mPosition{0.0f, 0.0f};
};

class InputSystem
{
public:
    MouseDevice& getMouse() { return mMouse; }

private:
    MouseDevice mMouse;
};

} // namespace qsf
