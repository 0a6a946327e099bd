#pragma once

#include "scenario/effect/EffectSet.h"

namespace script
{

// Effects that move, rotate and scale bones.
class PositionAndRotationEffects : public EffectSet<PositionAndRotationEffects>
{
public:
    using EffectSet::EffectSet;

    static const Table& table();
};

} // namespace script
