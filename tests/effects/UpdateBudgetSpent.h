#pragma once

#include "scenario/runtime/UpdateBudget.h"

#include <cstddef>
#include <string>

namespace effects_testing
{

// The error of an effect that stops at the most entities one update of the scripts makes.
inline std::string entitiesSpent(const std::string& effect)
{
    return effect + ": stopped at " + std::to_string(script::UpdateBudget::MAX_ENTITIES) +
           " entities, the most one update of the scripts makes; no script makes more in this update";
}

// An id text that names one entity once more than one update makes entities for.
inline std::string idRepeatedPastTheMost(const std::string& id)
{
    std::string ids = id;
    for (std::size_t named = 0; named < script::UpdateBudget::MAX_ENTITIES; ++named)
    {
        ids += ' ';
        ids += id;
    }
    return ids;
}

} // namespace effects_testing
