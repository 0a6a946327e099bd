#pragma once

#include "scenario/effect/EffectSet.h"

namespace script
{

// Editor operations.
class ScenarioEffects_Editor : public EffectSet<ScenarioEffects_Editor>
{
public:
    using EffectSet::EffectSet;

    static const Table& table();

    // A warning is logged at most once per set object.
    bool warningLogged = false;
};

} // namespace script
