#pragma once

namespace qsf
{

class InputButton;

// One event of the host's input queue.
class InputEvent
{
public:
    virtual ~InputEvent() = default;
};

class KeyboardEvent : public InputEvent
{
public:
    KeyboardEvent(const InputButton& key, bool pressed, int /*modifiers*/) : mKey(&key), mPressed(pressed) {}

    const InputButton& getKey() const { return *mKey; }
    bool isPressed() const { return mPressed; }

private:
    const InputButton* mKey;
    bool mPressed;
};

class MouseButtonEvent : public InputEvent
{
public:
    MouseButtonEvent(const InputButton& button, bool pressed) : mButton(&button), mPressed(pressed) {}

    const InputButton& getButton() const { return *mButton; }
    bool isPressed() const { return mPressed; }

private:
    const InputButton* mButton;
    bool mPressed;
};

// The wheel moved by `delta` (positive forward) in the frame the queue is processed in.
class MouseWheelEvent : public InputEvent
{
public:
    explicit MouseWheelEvent(float delta) : mDelta(delta) {}

    float getDelta() const { return mDelta; }

private:
    float mDelta;
};

} // namespace qsf
