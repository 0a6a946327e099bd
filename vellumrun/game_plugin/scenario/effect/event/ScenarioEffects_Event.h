#pragma once

#include "scenario/effect/EffectSet.h"

namespace script
{

// Effects that drive the scripted freeplay event and its objectives.
class ScenarioEffects_Event : public EffectSet<ScenarioEffects_Event>
{
public:
    using EffectSet::EffectSet;

    static const Table& table();
};

} // namespace script
