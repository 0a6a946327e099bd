#pragma once

#include "scenario/runtime/Condition.h"
#include "scenario/runtime/Parameter.h"

#include <cstdint>
#include <string>
#include <vector>

// The gamepad conditions' records. Controls are resolved once, when the factory makes
// the record, against the controller attached then; `isValid` false means that failed
// and the record always answers false.
namespace script::gamepad
{

using ConditionTokens = std::vector<std::string>;

struct GamepadButtonIsPressedCondition : Condition
{
    Parameter button = "1";
    std::uint64_t buttonIndex = 0;
    bool isValid = true;
};

// OnGamepadButtonPressed (a button index) and the two hat conditions (a direction code).
struct GamepadControlCondition : Condition
{
    Parameter control = "1";
    std::uint64_t controlValue = 0;
    bool isValid = true;
};

struct CompareGamepadVendorCondition : Condition
{
    Parameter vendor = "Wireless Gamepad";
};

struct CompareGamepadAxisValueCondition : Condition
{
    Parameter axisIndexText = "1";
    Parameter lowerBound = "-1";
    Parameter upperBound = "1";
    Parameter exactValueOut = "OutValue";
    std::int32_t axisIndex = 0;
    bool isValid = true;
};

Condition* createGamepadButtonIsPressed(const ConditionTokens& tokens);
Condition* createOnGamepadButtonPressed(const ConditionTokens& tokens);
// OnGamepadPOVPressed and GamepadPOVIsPressed.
Condition* createGamepadPov(const ConditionTokens& tokens);
Condition* createCompareGamepadVendor(const ConditionTokens& tokens);
Condition* createCompareGamepadAxisValue(const ConditionTokens& tokens);
Condition* createGamepadIsActiv(const ConditionTokens& tokens);

} // namespace script::gamepad
