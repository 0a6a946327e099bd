#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace qsf
{

// A button or axis of an input device, with its name and its readable description.
class InputControl
{
public:
    InputControl(std::string name, std::string description)
        : mName(std::move(name)), mDescription(std::move(description))
    {
    }
    virtual ~InputControl() = default;

    const std::string& getName() const { return mName; }
    const std::string& getDescription() const { return mDescription; }

private:
    std::string mName;
    std::string mDescription;
};

class InputButton : public InputControl
{
public:
    using InputControl::InputControl;

    bool isPressed() const { return mPressed; }
    void setPressed(bool pressed) { mPressed = pressed; }

private:
    bool mPressed = false;
};

// A device's buttons in a fixed order; a button's position is its index.
class InputDevice
{
public:
    virtual ~InputDevice() = default;

    const std::vector<InputButton*>& getButtons() const { return mButtonPointers; }
    // Null when the device has no button of that name.
    InputButton* findButtonByName(const std::string& name) const;

protected:
    InputButton& addButton(std::string name, std::string description);

private:
    std::vector<std::unique_ptr<InputButton>> mButtons;
    std::vector<InputButton*> mButtonPointers;
};

} // namespace qsf
