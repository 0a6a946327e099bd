/*
 * Builds the gamepad condition records from tokens and resolves their controls against the
 * controller attached at that moment. A button or axis is looked up first by matching the text
 * against the host joystick device's axis descriptions and names. Failing that, it is read as a
 * 1-based number and checked against the OIS joystick's button or axis count. Hat directions are
 * looked up in a name table. When resolution fails, isValid is set to false. In documentationMode
 * the factories stop right after reading parameters, so no device is consulted.
 */
#include "scenario/condition/gamepad/GamepadConditionRecords.h"

#include "plugin/Log.h"
#include "scenario/runtime/DocumentationDictionary.h"
#include "scenario/runtime/GamepadDevices.h"
#include "scenario/runtime/RecordReaders.h"

#include "qsf/base/StringHash.h"
#include "qsf/input/JoystickDevice.h"

#include <ois/OISJoyStick.h>

#include <string_view>

namespace script::gamepad
{

using records::newRecord;
using records::readText;

namespace
{

// This is passed as newRecord's first argument for every gamepad record.
const char* const CATEGORY = "InputEvents";
const char* const BUTTON_DESCRIPTION =
    "There should be the buttons 1-16. Check out windows hardware config to test your controller";
const char* const POV_DESCRIPTION = "True if the POVDirection is pressed, Will always return false until the "
                                    "hotkey has been released";

// Pairs a direction name used by scripts with its OIS hat code.
struct PovDirection
{
    std::string_view name;
    std::uint64_t code;
};

// The OIS hat direction codes, by the names scripts use.
constexpr PovDirection POV_DIRECTIONS[] = {{"North", 0x1},        {"South", 0x10},       {"East", 0x100},
                                           {"West", 0x1000},      {"Northeast", 0x101},  {"Southeast", 0x110},
                                           {"Northwest", 0x1001}, {"Southwest", 0x1010}, {"None", 0}};

// The index of the host device's first axis whose description, or else name, the test
// accepts; false when none does. `rejected` hears of each axis that did not match.
template <typename Matches, typename Rejected>
bool findAxis(std::uint64_t& index, const Matches& matches, const Rejected& rejected)
{
    // Only the host's device is searched. With no device there is no axis match, and the callers
    // fall back to a numeric index.
    const qsf::JoystickDevice* device = findJoystickDevice();
    if (device == nullptr)
    {
        return false;
    }
    const auto& axes = device->getAxes();
    // The first match wins, so if two axes share a description the lower index is returned. Every
    // axis checked before that match is reported to rejected.
    for (std::uint64_t axis = 0; axis < axes.size(); ++axis)
    {
        // For each axis, the description is tried before the name.
        if (matches(axes[axis]->getDescription()) || matches(axes[axis]->getName()))
        {
            index = axis;
            return true;
        }
        rejected(*axes[axis]);
    }
    return false;
}

// A button: an axis of the host's device named like the text (its index serves as the
// button's), else the text's 1-based number among the controller's buttons.
void resolveButton(const Parameter& text, std::uint64_t& index, bool& isValid, const char* tooHighText)
{
    // In documentation mode nothing is resolved, and the record keeps its default index and
    // validity.
    if (documentationMode)
    {
        return;
    }
    const OIS::JoyStick* joystick = findOisJoystick();
    if (joystick == nullptr)
    {
        isValid = false;
        return;
    }
    // An axis match ends resolution. The empty rejected callback means unmatched axes are not
    // logged here.
    if (findAxis(
            index, [&](const std::string& axisText) { return axisText == text.text(); },
            [](const qsf::InputAxis&) {}))
    {
        return;
    }
    // Fallback: the text is read as a 1-based number. A negative result is rejected and logged as
    // too low.
    const std::int64_t number = oneBasedIndex(text.text());
    if (number < 0)
    {
        printLog(qsf::LOG_INFO, "Your Gamepad Button is out of range! (too low)");
        isValid = false;
        return;
    }
    // The upper bound is the live button count. For example, with 16 buttons, any number of 16 or
    // more is rejected with the caller's message.
    if (static_cast<std::uint64_t>(number) >= joystick->getJoyStickState().mButtons.size())
    {
        printLog(qsf::LOG_INFO, tooHighText);
        isValid = false;
        return;
    }
    index = static_cast<std::uint64_t>(number);
}

} // namespace

Condition* createGamepadButtonIsPressed(const ConditionTokens& tokens)
{
    auto* record =
        newRecord<GamepadButtonIsPressedCondition>(CATEGORY, "True if the Hotkey is currently pressed");
    record->button = readText(tokens, 1, "1", "Button", BUTTON_DESCRIPTION);
    // Each caller passes its own too-high message; this factory's message adds "(too high)".
    resolveButton(record->button, record->buttonIndex, record->isValid,
                  "Your Gamepad Button is out of range! (too high)");
    return record;
}

Condition* createOnGamepadButtonPressed(const ConditionTokens& tokens)
{
    auto* record = newRecord<GamepadControlCondition>(
        CATEGORY,
        "True if the Hotkey is pressed, Will always return false until the hotkey has been released");
    record->control = readText(tokens, 1, "1", "Button", BUTTON_DESCRIPTION);
    // Resolution is the same as for GamepadButtonIsPressed, with the button index stored in
    // controlValue.
    resolveButton(record->control, record->controlValue, record->isValid,
                  "Your Gamepad Button is out of range!");
    return record;
}

Condition* createGamepadPov(const ConditionTokens& tokens)
{
    auto* record = newRecord<GamepadControlCondition>(CATEGORY, POV_DESCRIPTION);
    // The text must equal one of the POV_DIRECTIONS names, such as "North". The matching code is
    // stored in controlValue.
    record->control = readText(tokens, 1, "1", "Hotkey",
                               "Use North,South,East,West,Northwest,Northeast,Southwest,Southeast or None");
    if (documentationMode)
    {
        return record;
    }
    // Without an OIS joystick the record is marked invalid without a log message, unlike an
    // unknown direction.
    if (findOisJoystick() == nullptr)
    {
        record->isValid = false;
        return record;
    }
    for (const PovDirection& direction : POV_DIRECTIONS)
    {
        if (record->control == direction.name)
        {
            record->controlValue = direction.code;
            return record;
        }
    }
    // The message begins with tokens[0], followed by the list of accepted names.
    printLog(qsf::LOG_ERROR, tokens[0] +
                                 ": noticed that the direction is not available. Use "
                                 "North,South,East,West,Northwest,Northeast,Southwest,Southeast or None!");
    record->isValid = false;
    return record;
}

Condition* createCompareGamepadVendor(const ConditionTokens& tokens)
{
    auto* record = newRecord<CompareGamepadVendorCondition>(
        CATEGORY, "Gets the vendor of your currently used gamepad, use GetGamepadInfo for the information "
                  "about the attached one");
    record->vendor = readText(tokens, 1, "Wireless Gamepad", "Vendor", "");
    return record;
}

Condition* createCompareGamepadAxisValue(const ConditionTokens& tokens)
{
    auto* record =
        newRecord<CompareGamepadAxisValueCondition>(CATEGORY, "Gets the axis value of a controller");
    record->axisIndexText =
        readText(tokens, 1, "1", "AxisIndex",
                 "Which Axis do you want to track (1 = X ; 2 = Y; 3 = Z ... on a normal Wireless "
                 "Gamepad... your gamepad can have more or less axis)");
    record->lowerBound = readText(tokens, 2, "-1", "Lower Bound",
                                  "The Condition can be only true if it is higher as this value");
    record->upperBound = readText(tokens, 3, "1", "Upper Bound",
                                  "The Condition can be only true if it is lower as this value");
    record->exactValueOut = readText(tokens, 4, "AxisValue", "ExactValue_OUT", "");
    if (documentationMode)
    {
        return record;
    }
    const OIS::JoyStick* joystick = findOisJoystick();
    if (joystick == nullptr)
    {
        printLog(qsf::LOG_INFO, "no gamepad was found!");
        record->isValid = false;
        return record;
    }
    const std::string& text = record->axisIndexText.text();
    // Axis matching here compares StringHash values instead of strings. Each axis that does not
    // match is logged with the hashes of its description and name next to the text's hash.
    const std::uint32_t textHash = qsf::StringHash(text);
    std::uint64_t axis = 0;
    if (findAxis(
            axis, [&](const std::string& axisText) { return qsf::StringHash(axisText) == textHash; },
            [&](const qsf::InputAxis& rejected)
            {
                VELLUMRUN_LOG(qsf::LOG_ERROR, "\"" << qsf::StringHash(rejected.getDescription()).getHash()
                                                   << "\" == \"" << textHash << "\" == \""
                                                   << qsf::StringHash(rejected.getName()).getHash() << "\"");
            }))
    {
        // The matched axis position is narrowed to int32 when stored in axisIndex.
        record->axisIndex = static_cast<std::int32_t>(axis);
        return record;
    }
    const std::int64_t number = oneBasedIndex(text);
    if (number < 0)
    {
        printLog(qsf::LOG_INFO, "Your Gamepad Button is out of range! (too low) " + text);
        record->isValid = false;
        return record;
    }
    // The number is checked against the OIS axis count. For example, with 6 axes, 6 and above are
    // rejected.
    if (static_cast<std::uint64_t>(number) >= joystick->getJoyStickState().mAxes.size())
    {
        printLog(qsf::LOG_INFO, "Your Gamepad Button is out of range!");
        record->isValid = false;
        return record;
    }
    record->axisIndex = static_cast<std::int32_t>(number);
    return record;
}

Condition* createGamepadIsActiv(const ConditionTokens&)
{
    // This condition needs no parameters, so the plain Condition record is enough.
    return newRecord<Condition>(CATEGORY, "True if a Gamepad was found");
}

} // namespace script::gamepad
