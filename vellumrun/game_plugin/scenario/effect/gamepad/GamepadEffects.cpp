/*
 * Provides a diagnostic effect that logs the attached gamepad. It reports the OIS joystick's
 * vendor first, then, if a qsf JoystickDevice is also found, each of its buttons and axes with
 * index, name, current state and description.
 */
#include "scenario/effect/gamepad/GamepadEffects.h"

#include "plugin/Log.h"
#include "scenario/runtime/GamepadDevices.h"
#include "scenario/runtime/RecordReaders.h"

#include "qsf/input/JoystickDevice.h"

#include <ois/OISJoyStick.h>

#include <cstddef>

namespace script
{

namespace
{
using Set = GamepadEffects;

// Ignores its tokens: the record has no parameters, only its category and description text.
Effect* createGetGamepadInfo(const records::Tokens&)
{
    return records::newRecord<Effect>("InputEvents", "Sets the rotation");
}

// "<i>Name -<name>- Is Pressed; <state> Description -<description>-".
template <typename Control, typename State>
void logControls(const std::vector<Control*>& controls, const State& state)
{
    for (std::size_t index = 0; index < controls.size(); ++index)
    {
        // The state callback supplies the middle value, so one loop serves buttons, as 1 or 0, and
        // axes, as their raw value.
        VELLUMRUN_LOG(qsf::LOG_INFO, index << "Name -" << controls[index]->getName() << "- Is Pressed; "
                                           << state(*controls[index]) << " Description -"
                                           << controls[index]->getDescription() << "-");
    }
}
} // namespace

const GamepadEffects::Table& GamepadEffects::table()
{
    static const Table names{
        {"GetGamepadInfo", &createGetGamepadInfo, &runEffect<Set, Effect, &Set::GetGamepadInfo>},
    };
    return names;
}

// With no OIS joystick only "no gamepad was found!" is logged. With a joystick but no device, only
// the vendor lines are logged.
void GamepadEffects::GetGamepadInfo(Effect&, const EffectContext&)
{
    const OIS::JoyStick* joystick = findOisJoystick();
    if (joystick == nullptr)
    {
        printLog(qsf::LOG_INFO, "no gamepad was found!");
        return;
    }
    // The id printed is always the literal 0, not read from the joystick.
    printLog(qsf::LOG_INFO, "Joystick was found with the Id: 0 and the vendor " + joystick->vendor() + " ");
    printLog(qsf::LOG_INFO, "these buttons where found ");
    const qsf::JoystickDevice* device = findJoystickDevice();
    if (device == nullptr)
    {
        // The OIS view alone: there are no controls to name.
        return;
    }
    logControls(device->getButtons(),
                [](const qsf::InputButton& button) { return button.isPressed() ? 1 : 0; });
    logControls(device->getAxes(), [](const qsf::InputAxis& axis) { return axis.getValue(); });
}

} // namespace script
