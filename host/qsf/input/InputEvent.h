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

} // namespace qsf
