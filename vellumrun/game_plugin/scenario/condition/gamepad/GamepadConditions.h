#pragma once

#include "scenario/condition/ConditionSet.h"

namespace script
{

// Conditions on gamepad buttons, hats and axes.
class GamepadConditions : public ConditionSet<GamepadConditions>
{
public:
    using ConditionSet::ConditionSet;

    static const Table& table();
};

} // namespace script
