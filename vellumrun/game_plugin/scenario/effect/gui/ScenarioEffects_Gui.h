#pragma once

#include "scenario/effect/EffectSet.h"

namespace script
{

// Effects on script GUI documents and host windows.
class ScenarioEffects_Gui : public EffectSet<ScenarioEffects_Gui>
{
public:
    using EffectSet::EffectSet;

    static const Table& table();
};

} // namespace script
