#pragma once

#include "qsf/input/InputEvent.h"
#include "qsf/input/KeyboardDevice.h"

#include <glm/vec2.hpp>

#include <memory>
#include <string>
#include <vector>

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

// The devices and the queue of input events. Queued events take effect when the host
// processes the queue, once per frame; every processed event stays readable.
class InputSystem
{
public:
    MouseDevice& getMouse() { return mMouse; }
    KeyboardDevice& getKeyboard() { return mKeyboard; }

    // Takes the event over.
    void addEventToInputQueue(InputEvent* event) { mQueue.emplace_back(event); }
    const std::vector<std::unique_ptr<InputEvent>>& getInputQueue() const { return mQueue; }
    // Applies the queued events in order: a keyboard event presses or releases its key.
    void processInputQueue();
    // "Escape down", "B up", ... for each processed keyboard event, in order.
    const std::vector<std::string>& getProcessedKeyEvents() const { return mProcessedKeyEvents; }

private:
    MouseDevice mMouse;
    KeyboardDevice mKeyboard;
    std::vector<std::unique_ptr<InputEvent>> mQueue;
    std::vector<std::string> mProcessedKeyEvents;
};

} // namespace qsf
