#pragma once

#include "qsf/input/InputEvent.h"
#include "qsf/input/KeyboardDevice.h"
#include "qsf/input/MouseDevice.h"
#include "qsf/input/OisManager.h"

#include <memory>
#include <string>
#include <vector>

namespace qsf
{

// The devices and the queue of input events. Queued events take effect when the host
// processes the queue, once per frame; every processed event stays readable.
class InputSystem
{
public:
    MouseDevice& getMouse() { return mMouse; }
    KeyboardDevice& getKeyboard() { return mKeyboard; }
    OisManager& getOisManager() { return mOisManager; }
    // The attached game controller's device; null while none is attached.
    JoystickDevice* getJoystick() const
    {
        return mOisManager.getGamepad() != nullptr ? &mOisManager.getGamepad()->getDevice() : nullptr;
    }

    // Takes the event over.
    void addEventToInputQueue(InputEvent* event) { mQueue.emplace_back(event); }
    const std::vector<std::unique_ptr<InputEvent>>& getInputQueue() const { return mQueue; }
    // Applies the queued events in order: a keyboard or mouse button event presses or
    // releases its button; the wheel's value becomes the sum of this frame's movements
    // (0 when it did not move). In a game, Escape going down opens the in-game main menu,
    // or closes it.
    void processInputQueue();
    // "Escape down", "B up", ... for each processed keyboard event, in order.
    const std::vector<std::string>& getProcessedKeyEvents() const { return mProcessedKeyEvents; }

private:
    MouseDevice mMouse;
    KeyboardDevice mKeyboard;
    OisManager mOisManager;
    std::vector<std::unique_ptr<InputEvent>> mQueue;
    std::vector<std::string> mProcessedKeyEvents;
};

} // namespace qsf
