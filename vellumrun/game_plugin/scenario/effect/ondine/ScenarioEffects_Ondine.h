#pragma once

#include "scenario/effect/EffectSet.h"

namespace script
{

// General effects: JSON trees, value lists, entity lists, variables, map, time, log and script control.
class ScenarioEffects_Ondine : public EffectSet<ScenarioEffects_Ondine>
{
public:
    using EffectSet::EffectSet;

    static const Table& table();
};

} // namespace script
