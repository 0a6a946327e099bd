#pragma once

#include "scenario/effect/EffectRunEntities.h"

#include <string>

namespace effects_testing
{

// The warning of an effect that stops at the most entities one run makes.
inline std::string effectRunStopped(const std::string& effect)
{
    return effect + ": stopped at " + std::to_string(script::MAX_ENTITIES_PER_EFFECT_RUN) +
           " entities, the most one effect run makes";
}

} // namespace effects_testing
