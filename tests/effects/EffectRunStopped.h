#pragma once

#include "scenario/effect/EffectRunEntities.h"

#include <cstddef>
#include <string>

namespace effects_testing
{

// The warning of an effect that stops at the most entities one run makes.
inline std::string effectRunStopped(const std::string& effect)
{
    return effect + ": stopped at " + std::to_string(script::MAX_ENTITIES_PER_EFFECT_RUN) +
           " entities, the most one effect run makes";
}

// An id text that names one entity once more than one effect run makes entities for.
inline std::string idRepeatedPastTheMost(const std::string& id)
{
    std::string ids = id;
    for (std::size_t named = 0; named < script::MAX_ENTITIES_PER_EFFECT_RUN; ++named)
    {
        ids += " " + id;
    }
    return ids;
}

} // namespace effects_testing
