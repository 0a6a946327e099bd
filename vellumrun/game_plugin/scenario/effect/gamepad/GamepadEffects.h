#pragma once

#include "scenario/effect/EffectSet.h"

namespace script
{

// The gamepad information effect: a diagnostic that logs the attached controller's
// vendor, buttons and axes.
class GamepadEffects : public EffectSet<GamepadEffects>
{
public:
    using EffectSet::EffectSet;

    static const Table& table();

    void GetGamepadInfo(Effect& record, const EffectContext& context);
};

} // namespace script
