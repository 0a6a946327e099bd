/*
 * Gamepad conditions read the attached controller anew on every check through findOisJoystick, and
 * CompareGamepadAxisValue also reads findJoystickDevice. table() maps each script name to a record
 * creator and a runCondition adapter, which hands the typed record to the matching member.
 * OnGamepadButtonPressed and OnGamepadPOVPressed pass the current state of their control to
 * wentDown, together with the context and record. The other tests return the current state
 * directly. The two file-local helpers take a null controller and return false for it.
 */
#include "scenario/condition/gamepad/GamepadConditions.h"

#include "component/MP_LOG_COMPONENT.h"
#include "scenario/condition/gamepad/GamepadConditionRecords.h"
#include "scenario/runtime/GamepadDevices.h"
#include "scenario/runtime/InputControls.h"
#include "scenario/runtime/ScenarioHandler.h"
#include "scenario/runtime/TextTables.h"

#include "qsf/input/JoystickDevice.h"

#include <ois/OISJoyStick.h>

namespace script
{

using namespace gamepad;

namespace
{
using Set = GamepadConditions;

// The controller's button `index` is down; false without a controller or that button.
bool buttonIsDown(const OIS::JoyStick* joystick, std::uint64_t index)
{
    // Checking for a missing controller here lets callers pass findOisJoystick() straight in
    // without testing it first.
    if (joystick == nullptr)
    {
        return false;
    }
    // The button states come from the controller's current state each time; nothing is cached
    // between checks.
    const std::vector<bool>& buttons = joystick->getJoyStickState().mButtons;
    // An index past the controller's button count reads as not pressed rather than indexing out of
    // range; e.g. index 12 on a 10-button pad gives false.
    return index < buttons.size() && buttons[index];
}

// Only the first hat, mPOV[0], is read, and its direction must equal the recorded value exactly.
// Going through a 32-bit unsigned cast widens the value without sign extension before it is
// compared with the 64-bit record value.
bool hatPointsTo(const OIS::JoyStick* joystick, std::uint64_t direction)
{
    return joystick != nullptr && static_cast<std::uint64_t>(static_cast<std::uint32_t>(
                                      joystick->getJoyStickState().mPOV[0].direction)) == direction;
}

} // namespace

// Built once, on the first call, as a function-local static; every later call returns the same
// table.
const GamepadConditions::Table& GamepadConditions::table()
{
    // Both POV entries share createGamepadPov and differ only in their runner. GamepadIsActiv
    // needs no parameters and runs on a plain Condition.
    static const Table names{
        {"GamepadButtonIsPressed", &createGamepadButtonIsPressed,
         &runCondition<Set, GamepadButtonIsPressedCondition, &Set::GamepadButtonIsPressed>},
        {"OnGamepadButtonPressed", &createOnGamepadButtonPressed,
         &runCondition<Set, GamepadControlCondition, &Set::OnGamepadButtonPressed>},
        {"OnGamepadPOVPressed", &createGamepadPov,
         &runCondition<Set, GamepadControlCondition, &Set::OnGamepadPOVPressed>},
        {"GamepadPOVIsPressed", &createGamepadPov,
         &runCondition<Set, GamepadControlCondition, &Set::GamepadPOVIsPressed>},
        {"CompareGamepadVendor", &createCompareGamepadVendor,
         &runCondition<Set, CompareGamepadVendorCondition, &Set::CompareGamepadVendor>},
        {"CompareGamepadAxisValue", &createCompareGamepadAxisValue,
         &runCondition<Set, CompareGamepadAxisValueCondition, &Set::CompareGamepadAxisValue>},
        {"GamepadIsActiv", &createGamepadIsActiv, &runCondition<Set, Condition, &Set::GamepadIsActiv>},
    };
    return names;
}

bool GamepadConditions::GamepadButtonIsPressed(GamepadButtonIsPressedCondition& record,
                                               const ConditionContext&)
{
    // An invalid record fails before the controller is even looked up.
    if (!record.isValid)
    {
        return false;
    }
    const bool pressed = buttonIsDown(findOisJoystick(), record.buttonIndex);
    if (pressed)
    {
        // This logs on every check while the button is held, not only when it first goes down.
        MP_LOG_COMPONENT::LogToCoreEntity("Button was pressed");
    }
    return pressed;
}

bool GamepadConditions::OnGamepadButtonPressed(GamepadControlCondition& record,
                                               const ConditionContext& context)
{
    const OIS::JoyStick* joystick = findOisJoystick();
    // When either test fails, false is returned without calling wentDown.
    if (!record.isValid || joystick == nullptr)
    {
        return false;
    }
    // The button index for this condition is taken from controlValue.
    return wentDown(context, record, buttonIsDown(joystick, record.controlValue));
}

bool GamepadConditions::CompareGamepadVendor(CompareGamepadVendorCondition& record, const ConditionContext&)
{
    const OIS::JoyStick* joystick = findOisJoystick();
    // The vendor text is resolved through the handler on every check and must equal the
    // controller's vendor string exactly. Unlike the other tests, this one does not look at
    // isValid.
    return joystick != nullptr && record.vendor.resolvedText(*handler) == joystick->vendor();
}

bool GamepadConditions::OnGamepadPOVPressed(GamepadControlCondition& record, const ConditionContext& context)
{
    const OIS::JoyStick* joystick = findOisJoystick();
    if (!record.isValid || joystick == nullptr)
    {
        return false;
    }
    // Here controlValue is the hat direction, and it goes through the same edge test as a button.
    return wentDown(context, record, hatPointsTo(joystick, record.controlValue));
}

bool GamepadConditions::CompareGamepadAxisValue(CompareGamepadAxisValueCondition& record,
                                                const ConditionContext&)
{
    const qsf::JoystickDevice* device = findJoystickDevice();
    // A negative axis index, or one at or beyond the device's axis count, gives false. The OIS
    // controller must also be present, even though the value itself comes from the qsf device.
    if (!record.isValid || findOisJoystick() == nullptr || device == nullptr || record.axisIndex < 0 ||
        static_cast<std::size_t>(record.axisIndex) >= device->getAxes().size())
    {
        return false;
    }
    const float value = device->getAxes()[static_cast<std::size_t>(record.axisIndex)]->getValue();
    // compareValues is asked for ">" against the lower bound and "<" against the upper bound. With
    // bounds 0.2 and 0.8, a value of 0.5 passes, but 0.8 itself does not.
    const bool above = compareValues(value, record.lowerBound.number(*handler), ">");
    const bool below = compareValues(value, record.upperBound.number(*handler), "<");
    // The raw value is written out whenever the guards pass, even when it lies outside the bounds.
    record.exactValueOut.setNumber(*handler, value);
    return above && below;
}

bool GamepadConditions::GamepadIsActiv(Condition&, const ConditionContext&)
{
    // Only the presence of a controller is tested here; no input is read.
    return findOisJoystick() != nullptr;
}

bool GamepadConditions::GamepadPOVIsPressed(GamepadControlCondition& record, const ConditionContext&)
{
    // A level test: true on every check while the hat holds that direction.
    return record.isValid && hatPointsTo(findOisJoystick(), record.controlValue);
}

} // namespace script
