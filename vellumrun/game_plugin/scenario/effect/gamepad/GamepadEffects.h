#pragma once

#include "scenario/effect/EffectSet.h"

namespace script
{

// The gamepad information effect.
class GamepadEffects : public EffectSet<GamepadEffects>
{
public:
    using EffectSet::EffectSet;

    static const Table& table();
};

} // namespace script
