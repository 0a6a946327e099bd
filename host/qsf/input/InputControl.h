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

class InputAxis : public InputControl
{
public:
    using InputControl::InputControl;

    float getValue() const { return mValue; }
    void setValue(float value) { mValue = value; }

private:
    float mValue = 0.0f;
};

// A device's buttons and axes in a fixed order; a control's position is its index.
class InputDevice
{
public:
    virtual ~InputDevice() = default;

    const std::vector<InputButton*>& getButtons() const { return mButtonPointers; }
    const std::vector<InputAxis*>& getAxes() const { return mAxisPointers; }
    // Null when the device has no button of that name.
    InputButton* findButtonByName(const std::string& name) const;

protected:
    InputButton& addButton(std::string name, std::string description);
    InputAxis& addAxis(std::string name, std::string description);

private:
    std::vector<std::unique_ptr<InputButton>> mButtons;
    std::vector<InputButton*> mButtonPointers;
    std::vector<std::unique_ptr<InputAxis>> mAxes;
    std::vector<InputAxis*> mAxisPointers;
};

} // namespace qsf
