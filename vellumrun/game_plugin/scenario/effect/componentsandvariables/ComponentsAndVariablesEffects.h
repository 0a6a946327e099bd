#pragma once

#include "scenario/effect/EffectSet.h"

namespace script
{

// Effects on reflected component properties and variables.
class ComponentsAndVariablesEffects : public EffectSet<ComponentsAndVariablesEffects>
{
public:
    using EffectSet::EffectSet;

    static const Table& table();
};

} // namespace script
