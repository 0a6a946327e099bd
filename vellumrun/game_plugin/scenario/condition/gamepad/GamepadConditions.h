#pragma once

#include "scenario/condition/ConditionSet.h"

namespace script
{

namespace gamepad
{
struct GamepadButtonIsPressedCondition;
struct GamepadControlCondition;
struct CompareGamepadVendorCondition;
struct CompareGamepadAxisValueCondition;
} // namespace gamepad

// Conditions on gamepad buttons, hats and axes. Every test but GamepadIsActiv is false
// while no controller is attached, and for a control it cannot read.
class GamepadConditions : public ConditionSet<GamepadConditions>
{
public:
    using ConditionSet::ConditionSet;

    static const Table& table();

    bool GamepadButtonIsPressed(gamepad::GamepadButtonIsPressedCondition& record,
                                const ConditionContext& context);
    bool OnGamepadButtonPressed(gamepad::GamepadControlCondition& record, const ConditionContext& context);
    bool CompareGamepadVendor(gamepad::CompareGamepadVendorCondition& record,
                              const ConditionContext& context);
    bool OnGamepadPOVPressed(gamepad::GamepadControlCondition& record, const ConditionContext& context);
    bool CompareGamepadAxisValue(gamepad::CompareGamepadAxisValueCondition& record,
                                 const ConditionContext& context);
    bool GamepadIsActiv(Condition& record, const ConditionContext& context);
    bool GamepadPOVIsPressed(gamepad::GamepadControlCondition& record, const ConditionContext& context);
};

} // namespace script
